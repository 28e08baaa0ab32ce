#pragma once

#include <QColor>
#include <QFont>

#include "layout/control.hpp"

// Makes the Tahoma faces that the layout names known to Qt. Debian's copies lie in a
// folder fontconfig does not search. Characters Tahoma lacks, Hangul among them, come
// from fontconfig's fallback. Safe to call more than once.
void RegisterWindowFonts();

// A layout font as Qt draws it: a height of -11 is a pixel size of 11.
QFont ToQFont(const layout::Font& font);

// A fixed colour; system colours are not fixed and are left to the platform.
QColor ToQColor(layout::Color color);
