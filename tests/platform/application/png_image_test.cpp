/*
 * Tests png_image and png_image_file against a three-by-two fixture. They must give its known
 * pixels without any Qt image format plug-in being mapped into the process. They must give a null
 * image for cut, foreign or absent input.
 */
#include "platform/application/png_image.hpp"

#include <QFile>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

using platform::png_image;
using platform::png_image_file;

namespace {

const QString three_by_two = QStringLiteral(FIXTURES_DIR "/three_by_two.png");

QByteArray bytes_of(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the process's Linux memory map: a mapped file under an imageformats folder means a plug-in
// library was loaded.
bool image_format_plugin_loaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("/imageformats/") != std::string::npos) {
            return true;
        }
    }
    return false;
}

void expect_three_by_two(const QImage& picture) {
    ASSERT_EQ(picture.size(), QSize(3, 2));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(2, 0), qRgb(0, 0, 255));
    EXPECT_EQ(picture.pixel(2, 1), qRgb(128, 128, 128));
}

} // namespace

// The point of the reader: a PNG comes in, from bytes or from a file, and no plug-in is loaded.
TEST(PngImage, ReadsAPictureWithoutLoadingAnyImageFormatPlugIn) {
    // Checked before reading, so a plug-in found afterwards can only have come from the two
    // readers.
    ASSERT_FALSE(image_format_plugin_loaded());
    expect_three_by_two(png_image(bytes_of(three_by_two)));
    expect_three_by_two(png_image_file(three_by_two));
    EXPECT_FALSE(image_format_plugin_loaded());
}

TEST(PngImage, AnythingElseIsANullPicture) {
    const QByteArray png = bytes_of(three_by_two);
    ASSERT_FALSE(png.isEmpty());
    // By the PNG layout, the 8-byte signature is followed by an IHDR chunk of 4 + 4 + 13 + 4 = 25
    // bytes. So 20 bytes cut inside that chunk, and 33 = 8 + 25 ends right after it, before any
    // image data.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"nothing", QByteArray()},
        {"the signature alone", png.left(8)},
        {"a PNG cut in its header", png.left(20)},
        {"a PNG cut before its data", png.left(33)},
        {"a GIF", QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14)},
        {"text", QByteArray("<html>Not found</html>")},
    };
    for (const auto& each : cases) {
        EXPECT_TRUE(png_image(each.bytes).isNull()) << each.what;
    }
    // A missing file and a path that names a folder both give a null picture.
    EXPECT_TRUE(png_image_file(QStringLiteral(FIXTURES_DIR "/missing.png")).isNull());
    EXPECT_TRUE(png_image_file(QStringLiteral(FIXTURES_DIR)).isNull());
}
