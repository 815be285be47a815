#pragma once
// Window pictures and image files: capture as BMP, conversion to JPEG, and the
// size of a picture file.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Window;

// The window's widget drawn into a width x height picture (the window's top-left
// corner at the picture's top-left; what lies outside the window stays black),
// as the bytes of a 24-bit uncompressed bottom-up BMP file. nullopt when the
// window has no widget or the size is not positive.
std::optional<std::string> ScreenCapture(Window& w, int width, int height);

// Reads a 24-bit uncompressed BMP file and writes it as a JPEG file (quality
// 1-100, optimised Huffman coding, smoothing 0-100). The source is read whole
// first, so source and target may be the same path. false when the source is
// no such BMP or the target cannot be written (the target is then untouched).
bool ImageConvertToJpeg(const std::string& sourcePath, const std::string& targetPath, bool grayscale,
                        int quality, bool optimised, int smoothing);

// Width and height of a JPEG or BMP file from its header; -1 when unknown.
int ImageGetWidth(const std::string& path);
int ImageGetHeight(const std::string& path);

// A decoded picture: width x height pixels, 4 bytes each (red, green, blue,
// alpha), row after row from the top.
struct RgbaImage {
    int width = 0, height = 0;
    std::string pixels;
};
// Decodes the bytes of a PNG file; nullopt when they are no PNG picture.
std::optional<RgbaImage> DecodePng(std::string_view bytes);

// Replaces the file at path by bytes (atomically); false on failure.
bool FileWrite(const std::string& path, const std::string& bytes);

} // namespace platform
