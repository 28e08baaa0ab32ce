#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of outer size `outer` goes to stand at the centre of `desktop`, the
// rectangle of all screens: each halving drops the fraction, and the window's top-left
// never lies left of or above the desktop's.
QPoint DesktopCenter(const QRect& desktop, const QSize& outer);

// The rectangle that holds every screen.
QRect AllScreensRect();
