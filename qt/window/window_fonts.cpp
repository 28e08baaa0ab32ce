#include "qt/window/window_fonts.hpp"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <future>

namespace {

// Debian's fonts-wine.
constexpr const char* TahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

// The window's Hangul, cut at build time from fonts-nanum's NanumGothic faces.
constexpr const char* HangulFamily = "Harnvel Hangul";
constexpr const char* HangulResources[] = {
    ":/fonts/NanumGothicCut.ttf",
    ":/fonts/NanumGothicBoldCut.ttf",
};

std::future<void> configurationRead;

// Fontconfig rules for the window's Hangul face, added to this process's configuration only.
// The face comes right after Tahoma whenever Tahoma is the face asked for, so Hangul is taken
// from it before fontconfig's own fallback, which would open a whole CJK font. Only then:
// fontconfig also lists Tahoma among the faces for sans-serif, and there the Hangul face,
// strongly bound, would become the dialogs' font and draw the few Latin characters it holds.
// The face is drawn without hinting: FreeType would otherwise run its auto-hinter over every
// Hangul glyph twice (to measure and to draw), which alone took more start-up time than
// anything else the window draws; unhinted, the strokes are a little softer. Other fonts keep
// the user's settings.
QByteArray HangulRules()
{
    const QByteArray family = QByteArray("<string>") + HangulFamily + "</string>";
    return "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\"><fontconfig>"
           "<match target=\"pattern\"><test qual=\"first\" name=\"family\"><string>Tahoma</string></test>"
           "<edit name=\"family\" mode=\"append\" binding=\"strong\">" + family + "</edit></match>"
           "<match target=\"font\"><test name=\"family\">" + family + "</test>"
           "<edit name=\"hintstyle\" mode=\"assign\"><const>hintnone</const></edit></match>"
           "</fontconfig>";
}

quint16 BigEndian16(const QByteArray& table, qsizetype offset)
{
    return static_cast<quint16>((static_cast<quint8>(table[offset]) << 8) | static_cast<quint8>(table[offset + 1]));
}

}  // namespace

void StartReadingFontConfiguration()
{
    configurationRead = std::async(std::launch::async, [] { FcInit(); });
}

void RegisterWindowFonts()
{
    static const bool registered = [] {
        // Qt reads the configuration itself if it is not read yet; both at once would read it twice.
        if (configurationRead.valid())
            configurationRead.get();
        // Without the rules Hangul would still be drawn, from the system's fallback and slower.
        FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(HangulRules().constData()),
                                       FcTrue);
        for (const char* file : TahomaFiles)
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        for (const char* resource : HangulResources)
            QFontDatabase::addApplicationFont(QString::fromLatin1(resource));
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

LineMetrics WindowsLineMetrics(const QFont& font, qreal devicePixelRatio)
{
    const QRawFont face = QRawFont::fromFont(font);
    const QByteArray os2 = face.fontTable("OS/2");
    const QByteArray head = face.fontTable("head");
    // usWinAscent and usWinDescent at 74 and 76 of OS/2, unitsPerEm at 18 of head.
    if (os2.size() < 78 || head.size() < 20 || BigEndian16(head, 18) == 0) {
        const QFontMetrics metrics(font);
        return {qreal(metrics.ascent()), qreal(metrics.height())};
    }
    const qreal devicePixelsPerUnit = face.pixelSize() * devicePixelRatio / BigEndian16(head, 18);
    const qreal ascent = std::round(BigEndian16(os2, 74) * devicePixelsPerUnit);
    const qreal descent = std::round(BigEndian16(os2, 76) * devicePixelsPerUnit);
    return {ascent / devicePixelRatio, (ascent + descent) / devicePixelRatio};
}
