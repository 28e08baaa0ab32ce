/*
 * Converts between Qt's rectangles and the placement rule's plain numbers, and joins the screens
 * into one rectangle.
 */
#include "qt/window/desktop_center.hpp"

#include <QGuiApplication>
#include <QScreen>

#include "rules/desktop_center.hpp"

QPoint DesktopCenter(const QRect& desktop, const QSize& outer)
{
    const rules::Point at = rules::DesktopCenter({desktop.left(), desktop.top(), desktop.width(), desktop.height()},
                                                outer.width(), outer.height());
    return {at.x, at.y};
}

QRect AllScreensRect()
{
    // Starts null, which adds nothing to a union; two 1920 by 1080 screens side by side give 3840
    // by 1080.
    QRect all;
    for (const QScreen* screen : QGuiApplication::screens())
        all = all.united(screen->geometry());
    return all;
}
