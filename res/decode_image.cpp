// Decodes an image at build time into the raw pixels the program draws, row after row in
// the build machine's byte order, so that starting the program decodes nothing and loads
// no image plugin.
//
//     decode_image IMAGE OUTPUT rgb32|argb32
//
// rgb32 is QImage::Format_RGB32 (opaque), argb32 QImage::Format_ARGB32_Premultiplied.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 4 || (std::strcmp(argv[3], "rgb32") != 0 && std::strcmp(argv[3], "argb32") != 0)) {
        std::fprintf(stderr, "usage: %s IMAGE OUTPUT rgb32|argb32\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);  // lets Qt find its image format plugins
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const bool opaque = std::strcmp(argv[3], "rgb32") == 0;
    image = image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly))
        return 1;
    const qint64 rowBytes = qint64(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
        if (output.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) != rowBytes)
            return 1;
    return output.flush() ? 0 : 1;
}
