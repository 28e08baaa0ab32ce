#include "qt/window/window_fonts.hpp"

#include <QFontDatabase>

namespace {

// Debian's fonts-wine.
constexpr const char* TahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

}  // namespace

void RegisterWindowFonts()
{
    static const bool registered = [] {
        for (const char* file : TahomaFiles)
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        return true;
    }();
    (void)registered;
}

QFont ToQFont(const layout::Font& font)
{
    QFont qfont(QString::fromUtf8(font.face.data(), static_cast<qsizetype>(font.face.size())));
    qfont.setPixelSize(-font.height);
    qfont.setBold(font.bold);
    return qfont;
}

QColor ToQColor(layout::Color color)
{
    const layout::Rgb rgb = layout::ToRgb(color);
    return QColor(rgb.red, rgb.green, rgb.blue);
}
