/*
 * Reads and writes picture files as raw bytes: 24-bit BMP is parsed and built by hand with the
 * little-endian helpers, JPEG is written through libjpeg, and PNG is read through libpng's
 * simplified API. ScreenCapture draws a window onto a black canvas and returns it as BMP bytes;
 * ImageConvertToJpeg decodes such a BMP into top-down RGB rows and compresses them into memory
 * before one atomic write. The size queries only parse headers, and every file read is capped at
 * kMaxImageBytes.
 */
#include "platform/image.h"

#include "platform/controls.h"
#include "platform/runtime.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace platform {

namespace {

// 256 MiB; reads of a larger file give nothing.
constexpr std::size_t kMaxImageBytes = 256u << 20;

// Little-endian, as every BMP header field is stored; put32 writes the low half first.
void put16(std::string& s, std::size_t at, std::uint32_t v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, std::size_t at, std::uint32_t v) {
    put16(s, at, v & 0xFFFF);
    put16(s, at + 2, v >> 16);
}
std::uint32_t get16(const std::string& s, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8);
}
std::uint32_t get32(const std::string& s, std::size_t at) {
    return get16(s, at) | (get16(s, at + 2) << 16);
}
// Big-endian, the byte order of JPEG segment lengths and frame sizes.
std::uint32_t getBig16(const std::string& s, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1]));
}

// Rows of 3 bytes per pixel padded to a multiple of 4.
std::size_t bmpStride(int width) {
    // Adding 3 and clearing the low two bits rounds up: width 5 gives 15 + 3 = 18, and 18 & ~3 =
    // 16.
    return (static_cast<std::size_t>(width) * 3 + 3) & ~static_cast<std::size_t>(3);
}

// A decoded 24-bit BMP: pixels top-down, R G B per pixel.
struct RgbPicture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

std::optional<RgbPicture> decodeBmp24(const std::string& b) {
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    std::uint32_t offBits = get32(b, 10);
    std::uint32_t headerSize = get32(b, 14);
    // Anything smaller than the 40-byte info header lacks the width, height and compression fields
    // read next.
    if (headerSize < 40) return std::nullopt;
    auto width = static_cast<std::int32_t>(get32(b, 18));
    auto height = static_cast<std::int32_t>(get32(b, 22));
    if (get16(b, 26) != 1 || get16(b, 28) != 24 || get32(b, 30) != 0)
        return std::nullopt; // planes, bits, BI_RGB
    bool topDown = height < 0;
    if (topDown) height = -height;
    // The cap keeps stride * height and the RGB buffer size far from overflowing a 64-bit size.
    if (width <= 0 || height <= 0 || width > 65500 || height > 65500) return std::nullopt;
    std::size_t stride = bmpStride(width);
    // offBits is checked first so that the subtraction cannot wrap; together they guarantee every
    // row read below lies inside b.
    if (offBits > b.size() || b.size() - offBits < stride * static_cast<std::size_t>(height))
        return std::nullopt;
    RgbPicture p;
    p.width = width;
    p.height = height;
    p.rgb.resize(static_cast<std::size_t>(width) * 3 * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // A bottom-up file keeps the picture's first row last, so row y comes from file row height
        // - 1 - y.
        int fileRow = topDown ? y : height - 1 - y;
        const char* src = b.data() + offBits + stride * static_cast<std::size_t>(fileRow);
        unsigned char* dst = p.rgb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3;
        for (int x = 0; x < width; ++x) { // BMP stores B G R
            dst[3 * x] = static_cast<unsigned char>(src[3 * x + 2]);
            dst[3 * x + 1] = static_cast<unsigned char>(src[3 * x + 1]);
            dst[3 * x + 2] = static_cast<unsigned char>(src[3 * x]);
        }
    }
    return p;
}

std::string encodeBmp24(const QImage& img) {
    int w = img.width(), h = img.height();
    std::size_t stride = bmpStride(w);
    std::size_t dataSize = stride * static_cast<std::size_t>(h);
    // 54 bytes is the 14-byte file header plus the 40-byte info header; zero-filling also leaves
    // each row's padding bytes zero.
    std::string b(54 + dataSize, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<std::uint32_t>(b.size()));
    put32(b, 10, 54);
    put32(b, 14, 40);
    put32(b, 18, static_cast<std::uint32_t>(w));
    put32(b, 22, static_cast<std::uint32_t>(h)); // positive: bottom-up
    put16(b, 26, 1);
    put16(b, 28, 24);
    put32(b, 30, 0);
    put32(b, 34, static_cast<std::uint32_t>(dataSize));
    put32(b, 38, 3780); // 96 dpi
    put32(b, 42, 3780);
    QImage rgb = img.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        const uchar* src = rgb.constScanLine(y);
        // Top picture row goes last in the file, matching the positive height written above.
        char* dst = b.data() + 54 + stride * static_cast<std::size_t>(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            dst[3 * x] = static_cast<char>(src[3 * x + 2]);
            dst[3 * x + 1] = static_cast<char>(src[3 * x + 1]);
            dst[3 * x + 2] = static_cast<char>(src[3 * x]);
        }
    }
    return b;
}

// libjpeg reports fatal errors through error_exit; jump back instead of exiting.
struct JpegError {
    // mgr must stay the first member: libjpeg hands back a pointer to it, and jpegErrorExit casts
    // that pointer to the whole struct.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};
void jpegErrorExit(j_common_ptr cinfo) {
    auto* e = reinterpret_cast<JpegError*>(cinfo->err);
    std::longjmp(e->jump, 1);
}
void jpegSilence(j_common_ptr, int) {}

// Encodes into memory; false on a libjpeg error. Kept free of C++ objects with
// destructors between setjmp and longjmp.
bool encodeJpeg(const RgbPicture& p, bool grayscale, int quality, bool optimised, int smoothing,
                unsigned char** out, unsigned long* outSize) {
    jpeg_compress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegSilence;
    // A nonzero return means jpegErrorExit jumped here in the middle of compression.
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    // libjpeg allocates *out itself; the caller must release it with free, even after a failure.
    jpeg_mem_dest(&cinfo, out, outSize);
    cinfo.image_width = static_cast<JDIMENSION>(p.width);
    cinfo.image_height = static_cast<JDIMENSION>(p.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // Input stays RGB; only the stored colour space becomes one gray channel.
    if (grayscale) jpeg_set_colorspace(&cinfo, JCS_GRAYSCALE);
    jpeg_set_quality(&cinfo, quality < 1 ? 1 : quality > 100 ? 100 : quality, TRUE);
    cinfo.optimize_coding = optimised ? TRUE : FALSE;
    cinfo.smoothing_factor = smoothing < 0 ? 0 : smoothing > 100 ? 100 : smoothing;
    jpeg_start_compress(&cinfo, TRUE);
    std::size_t rowBytes = static_cast<std::size_t>(p.width) * 3;
    while (cinfo.next_scanline < cinfo.image_height) {
        // Rows go in one at a time from the packed top-down buffer; libjpeg advances
        // next_scanline.
        JSAMPROW row = const_cast<JSAMPROW>(p.rgb.data() + rowBytes * cinfo.next_scanline);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

// Width and height from a picture file's header; {-1, -1} when unknown.
std::pair<int, int> pictureSize(const std::string& path) {
    std::optional<std::string> bytes = FileReadAll(path, kMaxImageBytes);
    if (!bytes) return {-1, -1};
    const std::string& b = *bytes;
    // 26 bytes are enough to reach the BMP width and height; unlike decodeBmp24, no format field
    // is checked.
    if (b.size() >= 26 && b[0] == 'B' && b[1] == 'M') {
        auto w = static_cast<std::int32_t>(get32(b, 18));
        auto h = static_cast<std::int32_t>(get32(b, 22));
        if (w <= 0 || h == 0) return {-1, -1};
        return {w, h < 0 ? -h : h};
    }
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8)
        return {-1, -1};
    // After the start-of-image marker each segment begins with 0xFF, a marker byte, then usually a
    // two-byte length that counts itself.
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return {-1, -1};
        auto marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        std::uint32_t len = getBig16(b, at + 2);
        // The start-of-frame markers, excluding C4, C8 and CC, which share that range.
        bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            if (at + 9 > b.size()) return {-1, -1};
            // Frame layout after the marker: length (2 bytes), precision (1), height (2), width
            // (2).
            int h = static_cast<int>(getBig16(b, at + 5));
            int w = static_cast<int>(getBig16(b, at + 7));
            if (w <= 0 || h <= 0) return {-1, -1};
            return {w, h};
        }
        // End of image or start of scan before any frame header means no size can be found.
        if (marker == 0xD9 || marker == 0xDA || len < 2) return {-1, -1};
        // Skips the marker's two bytes plus the segment; for example len 16 at offset 2 moves on
        // to offset 20.
        at += 2 + len;
    }
    return {-1, -1};
}

} // namespace

std::optional<std::string> ScreenCapture(Window& w, int width, int height) {
    QWidget* widget = w.qwindow();
    if (!widget || width <= 0 || height <= 0) return std::nullopt;
    w.makePendingWidgets(); // the picture shows every control
    QPixmap grabbed = widget->grab();
    QImage canvas(width, height, QImage::Format_RGB888);
    canvas.fill(Qt::black);
    {
        // The painter lives in its own scope so that it finishes with canvas before canvas is
        // encoded.
        QPainter painter(&canvas);
        // The grab is in device pixels; draw it at one device pixel per picture pixel.
        QImage shot = grabbed.toImage();
        shot.setDevicePixelRatio(1.0);
        painter.drawImage(0, 0, shot);
    }
    return encodeBmp24(canvas);
}

bool ImageConvertToJpeg(const std::string& sourcePath, const std::string& targetPath, bool grayscale,
                        int quality, bool optimised, int smoothing) {
    std::optional<std::string> source = FileReadAll(sourcePath, kMaxImageBytes);
    if (!source) return false;
    std::optional<RgbPicture> picture = decodeBmp24(*source);
    if (!picture) return false;
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    bool ok = encodeJpeg(*picture, grayscale, quality, optimised, smoothing, &out, &outSize);
    std::string jpeg;
    // The bytes are copied out so the libjpeg buffer can be freed on every path.
    if (ok && out) jpeg.assign(reinterpret_cast<const char*>(out), outSize);
    std::free(out);
    if (!ok || jpeg.empty()) return false;
    // Nothing is written until the whole JPEG exists in memory.
    return FileWriteAtomic(targetPath, jpeg);
}

int ImageGetWidth(const std::string& path) {
    return pictureSize(path).first;
}
int ImageGetHeight(const std::string& path) {
    return pictureSize(path).second;
}

bool FileWrite(const std::string& path, const std::string& bytes) {
    return FileWriteAtomic(path, bytes);
}

std::optional<RgbaImage> DecodePng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    // Set after the header is read so that finish_read converts any PNG into 8-bit RGBA.
    image.format = PNG_FORMAT_RGBA;
    // Embedded pictures are small; a header claiming a huge one is no picture of ours.
    if (image.width == 0 || image.height == 0 || image.width > 8192 || image.height > 8192) {
        png_image_free(&image);
        return std::nullopt;
    }
    RgbaImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    // With RGBA output this is width * height * 4 bytes; row stride 0 below asks for rows packed
    // without gaps.
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

} // namespace platform
