#pragma once

#include <QColor>
#include <QFont>

#include "layout/control.hpp"

// Starts reading the system's font configuration on a thread of its own, so that the
// slowest step of start-up overlaps the connection to the display. Call it before the
// application object exists; RegisterWindowFonts waits for it.
void StartReadingFontConfiguration();

// Makes the Tahoma faces that the layout names known to Qt. Debian's copies lie in a
// folder fontconfig does not search. The Hangul of the window's captions, which Tahoma
// lacks, comes from a small cut of NanumGothic built into the program; other characters
// Tahoma lacks come from fontconfig's fallback. Safe to call more than once.
void RegisterWindowFonts();

// A layout font as Qt draws it: a height of -11 is a pixel size of 11.
QFont ToQFont(const layout::Font& font);

// The height of one line of text and the distance from its top to the baseline, as Windows
// measures a face: its OS/2 win ascent and descent, each rounded to whole device pixels,
// given in layout pixels. Qt's own metrics for Tahoma come out two pixels lower and would
// cut off the ink of low glyphs.
struct LineMetrics {
    qreal ascent;
    qreal height;
};
LineMetrics WindowsLineMetrics(const QFont& font, qreal devicePixelRatio);

// A fixed colour; system colours are not fixed and are left to the platform.
QColor ToQColor(layout::Color color);
