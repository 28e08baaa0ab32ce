#include "qt/window/desktop_center.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

QPoint DesktopCenter(const QRect& desktop, const QSize& outer)
{
    const int left = desktop.left() + desktop.width() / 2 - outer.width() / 2;
    const int top = desktop.top() + desktop.height() / 2 - outer.height() / 2;
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

QRect AllScreensRect()
{
    QRect all;
    for (const QScreen* screen : QGuiApplication::screens())
        all = all.united(screen->geometry());
    return all;
}
