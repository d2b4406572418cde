/*
 * Takes a picture of an engine's screen, either by handing the job to an installed hook or by
 * painting the cameras' background rectangles into a pixel buffer and writing that as a PNG.
 * captureScreenshot is the way in: it checks the name and the scale, joins the name to the folder,
 * picks one of the two ways and traces the outcome. The hook and the folder are function statics,
 * so every engine in the process shares them.
 */
#include "engine/render/Screenshot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"

namespace engine {

namespace {

ScreenshotHook& hook() {
    static ScreenshotHook h;
    return h;
}

std::filesystem::path& folder() {
    static std::filesystem::path f = ".";
    return f;
}

// Relative, without "..", "." or empty parts: the name cannot leave the folder.
bool isSafeName(const std::string& file) {
    const std::filesystem::path p(file);
    // On Windows a path such as "C:x" or "\x" is not absolute, yet joining it to the folder would
    // replace the drive or the directories, hence the root checks.
    if (file.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory())
        return false;
    // A trailing slash, as in "shots/", gives an empty last part, so a bare folder name is refused
    // too.
    for (const auto& part : p)
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

// Clamps before scaling, so an overbright 1.5 becomes 255 instead of wrapping round; 0.5 gives
// 127.5 and rounds to 128.
unsigned char channel(float v) {
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// Black, then each drawing camera's background in its viewport, from low to high depth.
std::vector<unsigned char> backgrounds(Engine& engine, int width, int height, int scale) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 0);
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    std::vector<Camera*> cameras;
    engine.forEachObject(
        [&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (Camera* c : o.getComponents<Camera>())
                if (c->enabled() && c->clearsBackground) cameras.push_back(c);
        },
        false);
    // Stable, so cameras of equal depth keep the order in which they were found, and the later one
    // paints over the earlier.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* c : cameras) {
        const Rect r = c->pixelRect();
        // Both edges are rounded, not the width, so viewports that meet at 100.5 both use column
        // 101 at scale 1, with no gap or overlap. The clamp keeps the writes below inside the
        // buffer.
        const int x0 = std::clamp(static_cast<int>(std::lround(r.x * scale)), 0, width);
        const int x1 = std::clamp(static_cast<int>(std::lround((r.x + r.width) * scale)), 0, width);
        const int y0 = std::clamp(static_cast<int>(std::lround(r.y * scale)), 0, height);
        const int y1 =
            std::clamp(static_cast<int>(std::lround((r.y + r.height) * scale)), 0, height);
        const Color bg = c->backgroundColor;
        const unsigned char rgba[4] = {channel(bg.r), channel(bg.g), channel(bg.b), 255};
        for (int y = y0; y < y1; ++y) {
            const int row = height - 1 - y;  // the file's first row is the top of the screen
            for (int x = x0; x < x1; ++x)
                std::copy(rgba, rgba + 4, &pixels[(static_cast<size_t>(row) * width + x) * 4]);
        }
    }
    return pixels;
}

bool writeBackgrounds(Engine& engine, const std::filesystem::path& path, int scale) {
    const int width = engine.device().screenWidth * scale;
    const int height = engine.device().screenHeight * scale;
    // Checked before the buffer is allocated: a 1920x1080 screen passes at scale 4 (7680x4320) but
    // not at scale 5 (9600 wide).
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        Log::error("screenshot: cannot write a " + std::to_string(width) + "x" +
                   std::to_string(height) + " picture");
        return false;
    }
    if (!writePng(path, RgbaImage{width, height, backgrounds(engine, width, height, scale)}))
        return false;
    Log::info("screenshot: " + path.string() +
              " holds the cameras' backgrounds only; the art is drawn by the player");
    return true;
}

}  // namespace

void setScreenshotHook(ScreenshotHook h) { hook() = std::move(h); }
bool hasScreenshotHook() { return static_cast<bool>(hook()); }
void setScreenshotFolder(std::filesystem::path f) { folder() = std::move(f); }
const std::filesystem::path& screenshotFolder() { return folder(); }

bool captureScreenshot(Engine& engine, const std::string& file, int scale) {
    bool ok = false;
    if (!isSafeName(file)) {
        Log::error("screenshot: refused the file name \"" + file + "\"");
    } else if (scale < 1) {
        Log::error("screenshot: scale must be 1 or more");
    } else {
        const std::filesystem::path path = folder() / file;
        ok = hook() ? hook()(engine, path.string(), scale) : writeBackgrounds(engine, path, scale);
    }
    // Outside the branches, so refused names and scales are traced as well, with ok false.
    engine.trace()
        .event("screenshot")
        .str("file", file)
        .integer("scale", scale)
        .boolean("ok", ok)
        .end();
    return ok;
}

}  // namespace engine
