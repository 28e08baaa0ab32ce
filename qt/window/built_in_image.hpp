#pragma once

#include <QImage>
#include <QSize>

#include "layout/control.hpp"

// An image decoded when the program was built and built into it as raw pixels, drawn
// straight from the program's read-only data: nothing is decoded or copied. Throws if the
// bytes do not make an image of that size.
QImage BuiltInImage(const unsigned char* begin, const unsigned char* end, QSize size, QImage::Format format);

// The image a Picture control of the layout shows. Throws if the program holds no such picture.
QImage BuiltInPicture(const layout::Control& picture);
