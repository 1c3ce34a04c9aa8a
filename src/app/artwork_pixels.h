#pragma once

// How a built picture lies in the program's resources: a header, then the rows of its 32-bit
// image. Reading it is a copy; decoding PNGs cost about 3 ms of every start.

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <cstring>

namespace art {

struct PixelsHeader {
    uint32_t width, height, format; // format: a QImage::Format of 32 bits a pixel
};

inline QByteArray pixelsOf(const QImage& image)
{
    Q_ASSERT(image.depth() == 32);
    const PixelsHeader header{uint32_t(image.width()), uint32_t(image.height()), uint32_t(image.format())};
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    return bytes;
}

// The image the bytes hold; a null image when they are not a whole picture.
inline QImage imageOf(const QByteArray& bytes)
{
    PixelsHeader header;
    if (bytes.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, bytes.constData(), sizeof header);
    const qsizetype row = qsizetype(header.width) * 4;
    if (bytes.size() != qsizetype(sizeof header) + row * header.height)
        return {};
    QImage image(int(header.width), int(header.height), QImage::Format(header.format));
    if (image.depth() != 32)
        return {};
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + sizeof header + row * y, size_t(row));
    return image;
}

} // namespace art
