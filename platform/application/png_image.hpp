#pragma once

// PNG pictures read as PNG and nothing else. Qt's image reader, even told the format, first asks
// every image format plug-in whether it reads that format, loading each one with its libraries
// (TIFF, WebP, MNG...): tens of milliseconds the first time, which a window's icons would add to
// the start-up. Told not to recognise formats, it goes straight to its own PNG reader.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

// A null picture when the bytes are no readable PNG picture.
QImage png_image(const QByteArray& bytes);

// The PNG picture in a file, a resource for instance; a null picture when there is none.
QImage png_image_file(const QString& path);

} // namespace platform
