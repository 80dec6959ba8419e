/*
 * Both entry points feed one reader that is bound to the png format with format detection turned
 * off.
 */
#include "platform/application/png_image.hpp"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace platform {

namespace {

QImage read_png(QIODevice& device) {
    QImageReader reader(&device, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QImage png_image(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    return read_png(buffer);
}

QImage png_image_file(const QString& path) {
    // The reader opens the file itself, so an unreadable or missing file yields a null image.
    QFile file(path);
    return read_png(file);
}

} // namespace platform
