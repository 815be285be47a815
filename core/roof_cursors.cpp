#include "core/roof_cursors.h"

#include <cstdint>
#include <functional>

namespace core {

namespace {
constexpr int kSize = 13;

void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// colourAt(x, y) gives 0x00BBGGRR, or nullopt-like -1 for a transparent pixel
// (only used with 32 bits per pixel).
std::string makeCursor(int bitsPerPixel, const std::function<std::int64_t(int, int)>& colourAt) {
    const int bytesPerPixel = bitsPerPixel / 8;
    const int xorStride = (kSize * bytesPerPixel + 3) / 4 * 4;
    const int andStride = ((kSize + 31) / 32) * 4;
    const std::uint32_t imageBytes = 40 + static_cast<std::uint32_t>(xorStride * kSize + andStride * kSize);

    std::string out;
    // ICONDIR: reserved, type 2 (cursor), one image.
    put16(out, 0);
    put16(out, 2);
    put16(out, 1);
    // ICONDIRENTRY: size, no palette, hot spot (0, 0), image size and offset.
    out.push_back(static_cast<char>(kSize));
    out.push_back(static_cast<char>(kSize));
    out.push_back(0);
    out.push_back(0);
    put16(out, 0);
    put16(out, 0);
    put32(out, imageBytes);
    put32(out, 22);
    // BITMAPINFOHEADER; the height counts the colour image and the mask.
    put32(out, 40);
    put32(out, kSize);
    put32(out, 2 * kSize);
    put16(out, 1);
    put16(out, static_cast<std::uint16_t>(bitsPerPixel));
    put32(out, 0);
    put32(out, imageBytes - 40);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    // Colour rows, bottom row first, each padded to four bytes.
    for (int y = kSize - 1; y >= 0; --y) {
        std::size_t rowStart = out.size();
        for (int x = 0; x < kSize; ++x) {
            std::int64_t c = colourAt(x, y);
            std::uint32_t rgb = c < 0 ? 0 : static_cast<std::uint32_t>(c);
            out.push_back(static_cast<char>((rgb >> 16) & 0xFF)); // blue
            out.push_back(static_cast<char>((rgb >> 8) & 0xFF));  // green
            out.push_back(static_cast<char>(rgb & 0xFF));         // red
            if (bytesPerPixel == 4) out.push_back(static_cast<char>(c < 0 ? 0 : 0xFF));
        }
        out.resize(rowStart + static_cast<std::size_t>(xorStride), '\0');
    }
    // Mask rows: a set bit is a transparent pixel.
    for (int y = kSize - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(andStride), '\0');
        for (int x = 0; x < kSize; ++x)
            if (colourAt(x, y) < 0)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
        out += row;
    }
    return out;
}
} // namespace

const std::string& PositiveMarkCursor() {
    static const std::string bytes = makeCursor(24, [](int, int) -> std::int64_t { return 0x800000; });
    return bytes;
}

const std::string& NegativeMarkCursor() {
    static const std::string bytes = makeCursor(24, [](int, int) -> std::int64_t { return 0x0060BF; });
    return bytes;
}

const std::string& ClearMarkCursor() {
    static const std::string bytes = makeCursor(32, [](int x, int y) -> std::int64_t {
        int a = x - y, b = x + y - (kSize - 1);
        bool onCross = (a >= -1 && a <= 1) || (b >= -1 && b <= 1);
        return onCross ? 0x0000FF : -1;
    });
    return bytes;
}

const std::string& DefaultPointer() {
    static const std::string bytes(4, '\0');
    return bytes;
}

} // namespace core
