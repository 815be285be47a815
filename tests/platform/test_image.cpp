// Image files: BMP to JPEG conversion through libjpeg and the size read from
// picture headers. Decoding of the results is checked with QImage.
#include "platform/image.h"
#include "platform/runtime.h"
#include "tests/support/test_env.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace {

struct Rgb {
    int r, g, b;
};

// Writes the low `bytes` bytes of v into s starting at index at, least significant byte first, as
// the little-endian BMP header needs. s must already be long enough, since operator[] does not
// grow the string.
void put(std::string& s, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A 24-bit uncompressed BMP (bottom-up unless topDown) whose pixel (x, y),
// counted from the top-left corner, is colour(x, y).
std::string makeBmp(int w, int h, const std::function<Rgb(int, int)>& colour, bool topDown = false,
                    int bits = 24) {
    // Bytes per pixel: 3 for the default 24 bits, 4 for the 32-bit case, whose fourth byte per
    // pixel is left zero.
    const int bpp = bits / 8;
    // Each row is padded to a multiple of four bytes. For w = 37, 37 * 3 = 111 rounds up to 112;
    // for w = 32 the 96 bytes need no padding.
    const std::size_t stride = (static_cast<std::size_t>(w) * bpp + 3) & ~std::size_t{3};
    // A 14-byte file header and a 40-byte info header come before the pixels, hence 54. Every byte
    // not set below stays zero, so the compression field at offset 30 reads as uncompressed.
    std::string b(54 + stride * static_cast<std::size_t>(h), '\0');
    b[0] = 'B';
    b[1] = 'M';
    // Offset 2 holds the whole file size, offset 10 where the pixels start, and offset 14 the info
    // header's size.
    put(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    put(b, 10, 54, 4);
    put(b, 14, 40, 4);
    put(b, 18, static_cast<std::uint32_t>(w), 4);
    // A negative height marks rows stored top to bottom; the cast keeps the two's-complement bits
    // of -h.
    put(b, 22, static_cast<std::uint32_t>(topDown ? -h : h), 4);
    // One colour plane, then the bit count at offset 28.
    put(b, 26, 1, 2);
    put(b, 28, static_cast<std::uint32_t>(bits), 2);
    for (int y = 0; y < h; ++y) {
        // In a bottom-up file the picture's top row y = 0 is stored last, at row h - 1.
        std::size_t row = 54 + stride * static_cast<std::size_t>(topDown ? y : h - 1 - y);
        for (int x = 0; x < w; ++x) {
            Rgb c = colour(x, y);
            std::size_t at = row + static_cast<std::size_t>(x * bpp);
            // Pixels are stored blue, green, red.
            b[at] = static_cast<char>(c.b);
            b[at + 1] = static_cast<char>(c.g);
            b[at + 2] = static_cast<char>(c.r);
        }
    }
    return b;
}

std::string pathOf(const std::string& name) {
    return platform::PathJoin(qfdtest::programDir(), name);
}

// Four flat quadrants: red, green, blue, white; JPEG keeps flat areas almost exact.
Rgb quadrant(int x, int y, int w, int h) {
    // w / 2 rounds down, so for w = 37 columns 0..17 are left and 18..36 are right. In a 1x1 image
    // the only pixel is both right and bottom, hence white.
    bool right = x >= w / 2, bottom = y >= h / 2;
    if (!right && !bottom) return {220, 30, 30};
    if (right && !bottom) return {30, 200, 40};
    // Only bottom pixels get here, so this is the bottom-left blue.
    if (!right) return {40, 50, 210};
    return {250, 250, 250};
}

struct SizeCase {
    int w, h;
    bool topDown;
};
// Lets gtest print the parameter, for example "40x20 top-down", in failure messages.
std::ostream& operator<<(std::ostream& os, const SizeCase& c) {
    return os << c.w << "x" << c.h << (c.topDown ? " top-down" : "");
}

class JpegConversion : public ::testing::TestWithParam<SizeCase> {};

// Sizes are checked three times: in the BMP header, in the written JPEG's header, and by decoding
// the JPEG with Qt. Each decoded pixel must then be within 8 of its quadrant colour.
TEST_P(JpegConversion, DecodesToNearlyTheSameColoursAndSize) {
    const SizeCase k = GetParam();
    const std::string bmp = pathOf("in.bmp"), jpg = pathOf("out.jpg");
    ASSERT_TRUE(platform::FileWrite(
        bmp, makeBmp(
                 k.w, k.h, [&](int x, int y) { return quadrant(x, y, k.w, k.h); }, k.topDown)));
    EXPECT_EQ(platform::ImageGetWidth(bmp), k.w);
    EXPECT_EQ(platform::ImageGetHeight(bmp), k.h);

    ASSERT_TRUE(platform::ImageConvertToJpeg(bmp, jpg, false, 100, true, 0));
    EXPECT_EQ(platform::ImageGetWidth(jpg), k.w);
    EXPECT_EQ(platform::ImageGetHeight(jpg), k.h);

    QImage img;
    ASSERT_TRUE(img.load(QString::fromStdString(jpg), "JPEG"));
    ASSERT_EQ(img.width(), k.w);
    ASSERT_EQ(img.height(), k.h);
    // Away from the quadrant edges (chroma subsampling blurs them).
    for (int y = 0; y < k.h; ++y)
        for (int x = 0; x < k.w; ++x) {
            // Skips pixels whose centre lies within 4 pixels of the middle column or row. For w =
            // 32 that is x = 12..19. In the 1x1 case the only pixel is skipped, so that case
            // checks sizes only.
            if (std::abs(2 * x + 1 - k.w) < 8 || std::abs(2 * y + 1 - k.h) < 8) continue;
            Rgb want = quadrant(x, y, k.w, k.h);
            QColor got = img.pixelColor(x, y);
            EXPECT_NEAR(got.red(), want.r, 8) << x << "," << y;
            EXPECT_NEAR(got.green(), want.g, 8) << x << "," << y;
            EXPECT_NEAR(got.blue(), want.b, 8) << x << "," << y;
        }
}

// 37 * 3 = 111 bytes needs one padding byte per row, 40x20 exercises a negative height, and 1x1 is
// the smallest picture.
INSTANTIATE_TEST_SUITE_P(Sizes, JpegConversion,
                         ::testing::Values(SizeCase{32, 24, false}, SizeCase{37, 21, false}, // row padding
                                           SizeCase{40, 20, true}, SizeCase{1, 1, false}));

TEST(JpegConversion, InPlaceReplacesTheBmpByAJpeg) {
    const std::string path = pathOf("same.jpg");
    ASSERT_TRUE(platform::FileWrite(path, makeBmp(30, 18, [](int, int) { return Rgb{10, 120, 240}; })));
    // Source and target are the same path, and the file read back afterwards must be a JPEG, not
    // the BMP.
    ASSERT_TRUE(platform::ImageConvertToJpeg(path, path, false, 100, true, 0));
    std::string bytes = platform::FileReadAll(path).value_or("");
    ASSERT_GE(bytes.size(), 2u);
    // The file must now begin with the two bytes that open a JPEG stream, rather than the BMP's
    // 'BM'.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
    QImage img;
    ASSERT_TRUE(img.load(QString::fromStdString(path), "JPEG"));
    // Any pixel would do in a flat picture; the tolerance here is 6.
    QColor c = img.pixelColor(15, 9);
    EXPECT_NEAR(c.red(), 10, 6);
    EXPECT_NEAR(c.green(), 120, 6);
    EXPECT_NEAR(c.blue(), 240, 6);
}

TEST(JpegConversion, GrayscaleWritesOneChannel) {
    const std::string bmp = pathOf("g.bmp"), jpg = pathOf("g.jpg");
    ASSERT_TRUE(platform::FileWrite(bmp, makeBmp(16, 16, [](int, int) { return Rgb{200, 40, 40}; })));
    ASSERT_TRUE(platform::ImageConvertToJpeg(bmp, jpg, true, 90, false, 10));
    QImage img;
    ASSERT_TRUE(img.load(QString::fromStdString(jpg), "JPEG"));
    // Qt reports a one-channel JPEG as grayscale, so the three channels of a pixel come out equal.
    EXPECT_TRUE(img.isGrayscale());
    QColor c = img.pixelColor(8, 8);
    EXPECT_EQ(c.red(), c.green());
    EXPECT_EQ(c.green(), c.blue());
}

TEST(JpegConversion, RefusesWhatIsNoUncompressed24BitBmpAndLeavesTheTarget) {
    const std::string target = pathOf("keep.jpg");
    // The target holds "old" so each refused conversion can be seen to leave it untouched.
    ASSERT_TRUE(platform::FileWrite(target, "old"));
    struct Bad {
        const char* name;
        std::string bytes;
    };
    std::string truncated = makeBmp(20, 20, [](int, int) { return Rgb{1, 2, 3}; });
    // Halving keeps the 54-byte header intact but cuts off pixel rows that the header promises.
    truncated.resize(truncated.size() / 2);
    const Bad cases[] = {
        {"text", "not a picture"},
        {"32-bit", makeBmp(
                       4, 4,
                       [](int, int) {
                           return Rgb{1, 2, 3};
                       },
                       false, 32)},
        {"truncated", truncated},
    };
    // Each bad source gets its own file name. A refused conversion must return false and keep the
    // target's text.
    for (const Bad& c : cases) {
        const std::string src = pathOf(std::string(c.name) + ".bmp");
        ASSERT_TRUE(platform::FileWrite(src, c.bytes));
        EXPECT_FALSE(platform::ImageConvertToJpeg(src, target, false, 100, true, 0)) << c.name;
        EXPECT_EQ(platform::FileReadAll(target).value_or(""), "old") << c.name;
    }
    // A source that does not exist is refused as well.
    EXPECT_FALSE(platform::ImageConvertToJpeg(pathOf("missing.bmp"), target, false, 100, true, 0));
}

// Neither a text file nor a missing path has a picture size, so both dimensions read as -1.
TEST(ImageSize, UnknownFilesGiveMinusOne) {
    const std::string text = pathOf("t.txt");
    ASSERT_TRUE(platform::FileWrite(text, "hello, world"));
    for (const std::string& p : {text, pathOf("missing.jpg")}) {
        EXPECT_EQ(platform::ImageGetWidth(p), -1) << p;
        EXPECT_EQ(platform::ImageGetHeight(p), -1) << p;
    }
}

TEST(ImageSize, ReadsAJpegWrittenByQt) {
    // A JPEG from another encoder, with its own header segments before the frame.
    QImage img(123, 45, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    const std::string p = pathOf("qt.jpg");
    // Quality 80. The size must be found in the frame header, wherever Qt's writer places it.
    ASSERT_TRUE(img.save(QString::fromStdString(p), "JPEG", 80));
    EXPECT_EQ(platform::ImageGetWidth(p), 123);
    EXPECT_EQ(platform::ImageGetHeight(p), 45);
}

} // namespace
