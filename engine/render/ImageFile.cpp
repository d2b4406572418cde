#include "engine/render/ImageFile.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace {
// PNG data deflated by zlib at its fastest level: screenshots are written while the app plays,
// and stb's own deflate is several times slower for hardly smaller files.
unsigned char* fastDeflate(unsigned char* data, int length, int* outLength, int /*quality*/) {
    uLongf size = compressBound(static_cast<uLong>(length));
    auto* out = static_cast<unsigned char*>(std::malloc(size));  // stb frees it
    if (out && compress2(out, &size, data, static_cast<uLong>(length), Z_BEST_SPEED) == Z_OK) {
        *outLength = static_cast<int>(size);
        return out;
    }
    std::free(out);
    return nullptr;
}
}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBIW_ZLIB_COMPRESS fastDeflate
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

std::optional<RgbaImage> readImage(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!pixels) return std::nullopt;
    RgbaImage image{w, h, {}};
    image.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return image;
}

bool writePng(const std::filesystem::path& file, const RgbaImage& image) {
    // Rows stored unfiltered: for the flat colours of the book's pictures that deflates smallest
    // and fastest, and trying all five filters on each row costs more than the deflate itself.
    stbi_write_force_png_filter = 0;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() <
            static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4 ||
        !stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        Log::error("screenshot: could not write " + file.string());
        return false;
    }
    return true;
}

}  // namespace engine
