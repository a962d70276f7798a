#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

/// RGBA pixels with straight alpha, row by row from the top left.
struct Bitmap {
    Bitmap() = default;
    /// Transparent.
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height * 4) {}

    /// From a PNG or JPEG. Throws std::runtime_error that starts with `name`.
    static Bitmap Decode(std::string_view bytes, std::string_view name);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;

    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

}  // namespace gb
