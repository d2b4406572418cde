#pragma once
// Pictures as RGBA bytes, read from and written to image files (the one place that knows the
// codec).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // rows from the top
    // The red, green, blue and alpha bytes of a pixel; x from the left, y from the top.
    const unsigned char* at(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) +
                      static_cast<size_t>(x)) *
                     4];
    }
};

// A PNG or JPEG file as RGBA; none when it cannot be read or decoded.
std::optional<RgbaImage> readImage(const std::filesystem::path& file);
// Writes a PNG, making its folder when needed; false (logged) on failure.
bool writePng(const std::filesystem::path& file, const RgbaImage& image);

}  // namespace engine
