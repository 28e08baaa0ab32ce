/*
 * Wraps pixel bytes linked into the program in a QImage, once their count matches the size asked
 * for.
 */
#include "qt/window/built_in_image.hpp"

#include <stdexcept>
#include <string>

extern "C" const unsigned char harnvel_background_pixels[];
extern "C" const unsigned char harnvel_background_pixels_end[];

QImage BuiltInImage(const unsigned char* begin, const unsigned char* end, QSize size, QImage::Format format)
{
    // Four bytes a pixel and no padding between rows: 10 by 5 pixels need 40 * 5 = 200 bytes.
    const qsizetype rowBytes = qsizetype(size.width()) * 4;
    if (end - begin != rowBytes * size.height())
        throw std::runtime_error("a built-in image does not have the size it should");
    // QImage keeps a pointer to these bytes, so they must outlive the image.
    return QImage(begin, size.width(), size.height(), rowBytes, format);
}

QImage BuiltInPicture(const layout::Control& picture)
{
    if (picture.picture != "background.jpg")
        throw std::runtime_error("the program holds no picture " + std::string(picture.picture));
    return BuiltInImage(harnvel_background_pixels, harnvel_background_pixels_end,
                        QSize(picture.width, picture.height), QImage::Format_RGB32);
}
