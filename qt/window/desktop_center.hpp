#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of outer size `outer` goes to stand at the centre of `desktop`, the
// rectangle of all screens, by the shared placement rule.
QPoint DesktopCenter(const QRect& desktop, const QSize& outer);

// The rectangle that holds every screen.
QRect AllScreensRect();
