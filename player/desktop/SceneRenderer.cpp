/*
 * Turns the state of an engine into drawing calls on a Canvas2D. draw() gathers cameras, emitters
 * and sorted renderers once, then walks the cameras; for each renderer a camera sees, drawOne()
 * picks the routine for its type, and a View carries its points from world to canvas pixels.
 * Interface images and immediate GUI items follow on top, placed from screen or interface
 * coordinates without a camera. Art is looked up through spriteArt(), and a picture whose file is
 * absent or refused by the canvas becomes a coloured card. The canvas clip is shared state: the
 * passes set it as they go and reset it with an empty rectangle.
 */
#include "player/desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteToolkit.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "player/desktop/Canvas2D.h"
#include "player/desktop/PlaceholderArt.h"

namespace player {

using engine::Camera;
using engine::Color;
using engine::Engine;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kPi = 3.14159265f;

// Multiplies channel by channel, alpha included, so a half transparent tint halves the opacity of
// what it colours. Nothing is clamped here.
Color times(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}
// A factor below 1 darkens and one above 1 brightens, with each colour channel stopped at 1. Alpha
// passes through, so shading never changes opacity.
Color shade(Color c, float k) {
    return {std::min(1.f, c.r * k), std::min(1.f, c.g * k), std::min(1.f, c.b * k), c.a};
}
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
float luminance(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// "ui/icons/star" gives "star"; a path without a slash comes back whole, and one ending in a slash
// gives an empty string.
std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Screen pixels (origin bottom left) to canvas pixels (origin top left, scaled).
struct Frame {
    float scale, screenHeight;
    Vec2 fromScreen(Vec2 s) const { return {s.x * scale, (screenHeight - s.y) * scale}; }
    // The canvas y of a rectangle is its top edge, which on the screen is y + height. With a
    // screen 600 high and scale 2, a rectangle at y 100 with height 50 lands at (600 - 100 - 50) *
    // 2 = 900 and is 100 high.
    Rect fromScreen(const Rect& r) const {
        return {r.x * scale, (screenHeight - r.y - r.height) * scale, r.width * scale,
                r.height * scale};
    }
};

// World points through one camera.
struct View {
    // Held by reference, so a View must not outlive its camera; draw() makes a new one for each
    // turn of its camera loop.
    const Camera& camera;
    Frame frame;
    Vec2 toCanvas(Vec3 world) const {
        return frame.fromScreen(camera.worldToScreenPoint(world).xy());
    }
    // The orthographic size is half the visible height in world units: a viewport 600 pixels high
    // with size 5 at scale 1 gives 600 / 10 = 60. A size of zero or less gives 0, which keeps the
    // division defined and leaves callers with a zero text height or their own minimum.
    float pixelsPerUnit() const {
        return camera.orthographicSize > 0
                   ? camera.pixelRect().height * frame.scale / (2 * camera.orthographicSize)
                   : 0;
    }
};

// The file of a piece of art below the content folder, if there is one.
std::optional<std::string> artFile(Engine& engine, const std::string& relative) {
    if (relative.empty()) return std::nullopt;
    // Misses are remembered as well as hits and nothing is ever removed, so a file added or
    // deleted while the program runs goes unnoticed.
    static std::map<std::string, std::optional<std::string>> known;  // file checks are slow
    const std::filesystem::path dir = engine.resources().contentDir();
    // The content folder is part of the key, so engines with different folders don't get each
    // other's answers.
    const std::string key = dir.string() + "|" + relative;
    if (auto it = known.find(key); it != known.end()) return it->second;
    std::optional<std::string> found;
    // The name as given wins over the same name with an extension, and .png wins over .jpg.
    for (const std::string& candidate : {relative, relative + ".png", relative + ".jpg"}) {
        // With an error code the file check reports trouble as false instead of throwing in the
        // middle of a frame.
        std::error_code ec;
        if (engine::Resources::isSafePath(candidate) &&
            std::filesystem::is_regular_file(dir / candidate, ec)) {
            found = (dir / candidate).string();
            break;
        }
    }
    return known[key] = found;
}

// A picture's art: a collection sprite's file for the asset platform, else the resource path.
std::optional<std::string> spriteArt(Engine& engine, const std::string& sprite) {
    // Only the first slash splits the reference, so "a/b/c" asks collection "a" for sprite "b/c".
    // If no such collection is present the whole string is tried as a resource path. A collection
    // that is present but names no file for the sprite ends in artFile()'s empty check, and so in
    // a placeholder.
    if (const size_t slash = sprite.find('/'); slash != std::string::npos) {
        const std::string_view ref(sprite);
        engine::SpriteToolkit& toolkit = engine.room<engine::SpriteToolkit>();
        if (toolkit.collectionIfPresent(ref.substr(0, slash)))
            return artFile(engine, toolkit.artFile(ref.substr(0, slash), ref.substr(slash + 1)));
    }
    return artFile(engine, sprite);
}

// An empty `image` means a plain colour. The general case draws two triangles that share the
// diagonal from corner 0 to corner 2, so the order of the corners matters.
void quad(Canvas2D& canvas, const Vec2 (&p)[4], Color color, const std::string& image = {},
          bool flipX = false, bool flipY = false) {
    // An upright plain quad is a rectangle fill, far cheaper for a software renderer.
    auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    // Sides may differ by up to a hundredth of a pixel, which absorbs rounding in the transforms.
    // A quad turned by a quarter fails this test and goes through the triangles.
    if (image.empty() && same(p[0].x, p[1].x) && same(p[2].x, p[3].x) && same(p[1].y, p[2].y) &&
        same(p[0].y, p[3].y)) {
        // Mirrored objects deliver their corners in swapped positions, so the minimum and the
        // absolute differences are needed to keep the width and height positive.
        const float x0 = std::min(p[0].x, p[2].x), y0 = std::min(p[0].y, p[2].y);
        canvas.fillRect({x0, y0, std::fabs(p[2].x - p[0].x), std::fabs(p[2].y - p[0].y)}, color);
        return;
    }
    // Corners bottom left, top left, top right, bottom right; texture rows run top down.
    const float u0 = flipX ? 1.f : 0.f, u1 = 1 - u0, v0 = flipY ? 0.f : 1.f, v1 = 1 - v0;
    const std::vector<Vertex> v{{p[0], color, {u0, v0}},
                                {p[1], color, {u0, v1}},
                                {p[2], color, {u1, v1}},
                                {p[3], color, {u1, v0}}};
    canvas.triangles(v, {0, 1, 2, 0, 2, 3}, image);
}

// Builds a triangle fan around the centre. The radii are in canvas pixels, so the shape stays
// upright whatever the transform of the object it belongs to.
void ellipse(Canvas2D& canvas, Vec2 centre, float rx, float ry, Color color, int segments = 24) {
    if (rx <= 0 || ry <= 0 || color.a <= 0) return;
    std::vector<Vertex> v{{centre, color, {}}};
    std::vector<int> idx;
    // Runs one step past the last segment, so the final rim point repeats the first and closes the
    // ellipse. The centre is vertex 0 and rim point i is vertex i + 1, so {0, i, i + 1} joins the
    // previous rim point to the new one.
    for (int i = 0; i <= segments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        v.push_back({{centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)}, color, {}});
        if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
    canvas.triangles(v, idx);
}

// A card or the art of a picture, `size` world units centred on its object.
void picture(Engine& engine, Canvas2D& canvas, const View& view, const GameObject& object,
             const std::string& sprite, Vec2 size, Color tint, bool flipX, bool flipY) {
    if (tint.a <= 0 || size.x <= 0 || size.y <= 0) return;
    const engine::Transform& t = object.transform();
    // Takes coordinates from -1 to 1 across the picture and sends them through the object's
    // transform, so rotation, mirroring and scale are already in the canvas corners.
    auto corner = [&](float x, float y) {
        return view.toCanvas(t.localToWorld({x * size.x / 2, y * size.y / 2, 0}));
    };
    const Vec2 c[4] = {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
    // A file that exists can still be refused by the canvas; both checks must pass, or the card
    // below is drawn instead.
    if (auto file = spriteArt(engine, sprite); file && canvas.hasImage(*file)) {
        quad(canvas, c, tint, *file, flipX, flipY);
        return;
    }
    const Color fill = times(PlaceholderArt::cardColorOf(baseName(sprite)), tint);
    // The darker quad covers the whole card and the lighter inner one is laid over it, which
    // leaves a border.
    quad(canvas, c, shade(fill, 0.82f));
    const float w = (c[3] - c[0]).length(), h = (c[1] - c[0]).length();
    // Capping the border at a quarter of each side keeps the inner quad from turning inside out on
    // tiny cards.
    const float inset = std::min({2 * view.frame.scale, w / 4, h / 4});
    // Converts the inset from pixels to the -1 to 1 range of corner(). On a card 100 pixels wide
    // with inset 2 the factor is 1 - 4 / 100 = 0.96, so each half of 50 shrinks to 48. The floor
    // of 1 avoids dividing by zero on a collapsed card.
    auto in = [&](float x, float y) {
        return corner(x * (1 - 2 * inset / std::max(w, 1.f)),
                      y * (1 - 2 * inset / std::max(h, 1.f)));
    };
    const Vec2 inner[4] = {in(-1, -1), in(-1, 1), in(1, 1), in(1, -1)};
    quad(canvas, inner, fill);
    // At scale 1 the text is at most 13.2 pixels high and takes at most 30% of the card's height.
    // Below 6 pixels, or on a card narrower than four text heights, no label is drawn.
    const float px = std::min(SceneRenderer::kLabelPixels * 1.2f * view.frame.scale, h * 0.3f);
    if (px < 6 || w < 4 * px) return;
    TextDraw label;
    // An empty sprite name falls back to the name of the object, so a picture with nothing
    // assigned can still be told apart.
    label.text = baseName(sprite.empty() ? object.name() : sprite);
    label.pixelHeight = px;
    label.color =
        withAlpha(luminance(fill) > 0.45f ? Color{0.1f, 0.1f, 0.12f, 1} : Color{}, 0.7f * tint.a);
    const Vec2 centre = corner(0, 0);
    const Vec2 screen = canvas.size();
    if (w > screen.x / 3 || h > screen.y / 3) {  // big scenery: label in its corner, centre clear
        const Vec2 top = corner(-1, 1);  // kept on the canvas when the card runs past its edge
        label.at = {std::max(top.x, 0.f) + px * 0.6f, std::max(top.y, 0.f) + px * 0.4f};
        label.anchor = {0, 0};
        label.align = 0;
    } else {
        label.at = centre;
    }
    canvas.text(label);
}

// The box a skeleton's placeholder fills: its colliders' outline in the space of the object
// they sit on (its own, else its parent's), else a unit square on its own object.
struct Body {
    // The box coordinates are local to this object, so they must go through its transform and not
    // through that of the skeleton's own object.
    const GameObject* owner;
    float x0, y0, x1, y1;
};

// Tries the skeleton's object and then its parent. The first whose outline points span a box with
// both width and height wins, so a collider flattened to a line moves the search on.
Body bodyOf(const engine::SkeletonAnimation& s) {
    const GameObject& own = s.gameObject();
    const GameObject* candidates[] = {&own, own.parent()};
    for (const GameObject* o : candidates) {
        if (!o) continue;
        std::vector<Vec2> points;
        // Disabled colliders are looked at only when the enabled ones yield no points, so an
        // object with its collision switched off keeps its shape.
        for (bool enabledOnly : {true, false}) {
            for (const engine::Collider2D* c : o->getComponents<engine::Collider2D>())
                if (!enabledOnly || c->enabled())
                    for (Vec2 p : c->localOutline()) points.push_back(p);
            if (!points.empty()) break;
        }
        if (points.empty()) continue;
        Body b{o, points[0].x, points[0].y, points[0].x, points[0].y};
        for (Vec2 p : points) {
            b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y);
            b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
        }
        if (b.x1 > b.x0 && b.y1 > b.y0) return b;
    }
    return {&own, -0.5f, -0.5f, 0.5f, 0.5f};
}

// Returns the entry of the lowest numbered track that has one, or null if no track is playing or
// the state doesn't exist yet.
const engine::TrackEntry* currentEntry(engine::SkeletonAnimation& s) {
    engine::AnimationState* state = s.state();
    if (!state) return nullptr;
    for (int track = 0; track < state->trackCount(); ++track)
        if (const engine::TrackEntry* e = state->getCurrent(track)) return e;
    return nullptr;
}

// Draws shadow, body, rim, eye and label in that order, each over the last. Points given to
// posed() move with the animation, while those given to rest() stay with the object.
void skeleton(Canvas2D& canvas, const View& view, engine::SkeletonAnimation& s) {
    const Color tint = s.color();
    if (tint.a <= 0) return;
    // The loaded data's own name is preferred; before any data is there the component's
    // skeletonName stands in.
    const std::string name = s.data() ? s.data()->name() : s.skeletonName;
    const engine::TrackEntry* entry = currentEntry(s);
    const std::string animation = entry ? entry->animationName() : std::string();
    const auto kind = PlaceholderArt::kindOf(animation, entry && entry->loop());
    const auto pose = entry ? PlaceholderArt::pose(kind, entry->trackTime(), entry->duration())
                            : PlaceholderArt::Pose{};

    const Body b = bodyOf(s);
    const engine::Transform& t = b.owner->transform();
    const float w = b.x1 - b.x0, h = b.y1 - b.y0;
    // The middle of the box's lower edge is the pivot, so squashing and turning leave the feet
    // where they are.
    const Vec2 foot{(b.x0 + b.x1) / 2, b.y0};
    const float turn = pose.degrees * kPi / 180, cs = std::cos(turn), sn = std::sin(turn);
    // A point of the rest box, posed about the feet, on the canvas.
    auto posed = [&](Vec2 p) {
        // Scaling comes before turning, so a squash follows the body's own axes. The offset is
        // added last as a share of the box: 0.5 in y lifts a box 2 units high by 1 unit.
        Vec2 q{(p.x - foot.x) * pose.scale.x, (p.y - foot.y) * pose.scale.y};
        q = {q.x * cs - q.y * sn, q.x * sn + q.y * cs};
        q = q + foot + Vec2{pose.offset.x * w, pose.offset.y * h};
        return view.toCanvas(t.localToWorld({q.x, q.y, 0}));
    };
    auto rest = [&](Vec2 p) { return view.toCanvas(t.localToWorld({p.x, p.y, 0})); };

    Color body = PlaceholderArt::colorOf(name);
    // Any skin whose name contains "night" is darkened to 60%, before the tint is applied.
    if (const engine::Skeleton* sk = s.skeleton();
        sk && sk->skinName().find("night") != std::string::npos)
        body = shade(body, 0.6f);
    body = times(body, tint);

    // The shadow stays on the ground while the body hops.
    const Vec2 ground = rest(foot);
    // Measured through the object's transform but without the pose, so the shadow, eye and label
    // keep their size while the body stretches.
    const float widthPx = (rest({b.x1, b.y0}) - rest({b.x0, b.y0})).length();
    const float heightPx = (rest({b.x0, b.y1}) - rest({b.x0, b.y0})).length();
    ellipse(canvas, ground, widthPx * 0.45f, std::max(1.f, heightPx * 0.05f),
            {0, 0, 0, 0.16f * tint.a});

    // The soft body: a flat fan inside a darker rim; flat colours draw several times faster
    // than shaded ones in a software renderer.
    const Vec2 mid{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
    const Vec2 centre = posed(mid);
    const float rimWidth = 1.5f * view.frame.scale;
    const auto outline = PlaceholderArt::outline(40);
    // The indices below depend on the number of points actually returned, so it is read back
    // instead of assuming 40.
    const int n = static_cast<int>(outline.size());
    std::vector<Vertex> fan{{centre, body, {}}}, rim;
    std::vector<int> fanIdx, rimIdx;
    for (int i = 0; i < n; ++i) {
        const Vec2& o = outline[static_cast<size_t>(i)];
        const Vec2 p = posed({mid.x + o.x * w / 2, mid.y + o.y * h / 2});
        const Vec2 d = p - centre;
        // The floor keeps the division for the rim defined when a point falls on the centre, as
        // happens with an object scaled to nothing.
        const float len = std::max(d.length(), 0.001f);
        fan.push_back({p, body, {}});
        rim.push_back({p, shade(body, 0.7f), {}});
        // Pushes the point outwards by a fixed pixel width along the ray from the centre. An
        // offset of (30, 40) has length 50, so a rim of 1.5 ends at (30.9, 41.2).
        rim.push_back({p + d * (rimWidth / len), shade(body, 0.7f), {}});
        // The wrap joins the last point to the first, so no point is stored twice as in ellipse().
        const int next = (i + 1) % n;
        fanIdx.insert(fanIdx.end(), {0, 1 + i, 1 + next});
        // Vertices come in pairs, 2i on the body's edge and 2i + 1 on the outer one. Two triangles
        // fill the strip between this pair and the next.
        rimIdx.insert(rimIdx.end(),
                      {2 * i, 2 * i + 1, 2 * next + 1, 2 * i, 2 * next + 1, 2 * next});
    }
    canvas.triangles(fan, fanIdx);
    canvas.triangles(rim, rimIdx);

    // An eye towards the front (+x), so mirrored characters look the other way.
    const float eye = std::clamp(0.06f * std::min(widthPx, heightPx), 1.5f, 4 * view.frame.scale);
    // The position follows the pose but the radius is in pixels, so the eye stays round on a
    // squashed body.
    ellipse(canvas, posed({mid.x + 0.45f * w / 2, mid.y + 0.4f * h / 2}), eye, eye,
            {0.12f, 0.1f, 0.1f, tint.a}, 12);

    const float px = std::min(SceneRenderer::kLabelPixels * view.frame.scale, heightPx * 0.22f);
    if (px < 6) return;
    std::string anim = animation;
    // Drops a leading skeleton name: "hero_run" on "hero" is shown as "run". If nothing remains,
    // or nothing is playing, the label shows "-".
    if (anim.rfind(name + "_", 0) == 0) anim = anim.substr(name.size() + 1);
    TextDraw label;
    label.text = name + "\n" + (anim.empty() ? "-" : anim);
    label.pixelHeight = px;
    label.at = centre;
    label.color = {0.1f, 0.1f, 0.12f, 0.8f * tint.a};
    canvas.text(label);
}

// The text's size comes from the camera and its place from the transform. A view with no pixels
// per unit gives a text height of 0.
void textMesh(Canvas2D& canvas, const View& view, const engine::TextMesh& m) {
    if (m.text.empty() || m.color.a <= 0) return;
    const engine::Transform& t = m.transform();
    const Vec3 scale = t.lossyScale();
    // Text height in world units before the object's scale. Character size 0.5 with font size 20
    // gives 1 unit, and a font size of 0 or less counts as 10.
    const float em =
        m.characterSize * (m.fontSize > 0 ? static_cast<float>(m.fontSize) : 10.f) / 10;
    TextDraw d;
    d.text = m.text;
    d.font = m.font;
    d.pixelHeight = em * std::fabs(scale.y) * view.pixelsPerUnit();
    d.at = view.toCanvas(t.position());
    const std::string& a = m.anchor;
    // Searches for words inside the anchor's name: "UpperLeft" gives (0, 0), and a name with none
    // of these words is centred on both axes.
    d.anchor.x = a.find("Left") != std::string::npos    ? 0
                 : a.find("Right") != std::string::npos ? 1
                                                        : 0.5f;
    d.anchor.y = a.find("Upper") != std::string::npos   ? 0
                 : a.find("Lower") != std::string::npos ? 1
                                                        : 0.5f;
    d.align = d.anchor.x;
    // World y points up and canvas y down, so the angle changes sign to turn the same way on
    // screen.
    d.degrees = -t.eulerAngles().z;
    d.mirrored = scale.x < 0;
    d.color = m.color;
    canvas.text(d);
}

// Drops from a playing emitter: a few falling beads, placed by their index and the time.
void particles(Canvas2D& canvas, const View& view, const engine::ParticleEmitter& p, float time) {
    const engine::Transform& t = p.transform();
    const float r = std::max(1.5f, 0.05f * view.pixelsPerUnit());
    for (int i = 0; i < 16; ++i) {
        // Steps of the golden ratio spread the seeds almost evenly between 0 and 1 without random
        // numbers. The seed sets both the bead's place across and its head start.
        const float seed = std::fmod(static_cast<float>(i) * 0.618034f, 1.f);
        // One fall takes 1 / 1.3, about 0.77 seconds. At time 1, bead 1 has 1.3 + 0.618, so its
        // phase is 0.918: it is near the bottom and almost faded out.
        const float phase = std::fmod(time * 1.3f + seed, 1.f);
        const Vec3 at{(seed - 0.5f) * 0.9f, -phase * 1.4f, 0};
        ellipse(canvas, view.toCanvas(t.localToWorld(at)), r, r,
                {0.55f, 0.75f, 1, 0.85f * (1 - phase)}, 10);
    }
}

// The first type that matches is drawn, and a renderer of another type draws nothing.
void drawOne(Engine& engine, Canvas2D& canvas, const View& view, engine::Renderer& r) {
    if (auto* s = dynamic_cast<engine::SkeletonAnimation*>(&r)) {
        skeleton(canvas, view, *s);
    } else if (auto* sp = dynamic_cast<engine::SpriteRenderer*>(&r)) {
        picture(engine, canvas, view, sp->gameObject(), sp->sprite, sp->drawSize(), sp->color,
                sp->flipX, sp->flipY);
    } else if (auto* s2 = dynamic_cast<engine::Sprite2D*>(&r)) {
        // The joined name has the "collection/sprite" form that spriteArt() splits again.
        picture(engine, canvas, view, s2->gameObject(), s2->collection + "/" + s2->spriteName,
                s2->size(), s2->color, false, false);
    } else if (auto* tm = dynamic_cast<engine::TextMesh*>(&r)) {
        textMesh(canvas, view, *tm);
    }
}

// Canvas space of an interface canvas to screen pixels: its root rectangle spans the screen.
Rect uiToScreen(const engine::Canvas* c, Rect r, Vec2 screen) {
    // Without a canvas the rectangle is taken to be in screen pixels already.
    if (!c) return r;
    if (auto* root = c->gameObject().getComponent<engine::RectTransform>()) {
        const Rect rr = root->rect();
        if (rr.width > 0 && rr.height > 0) {
            // A root 800 by 600 starting at (-400, -300) on a screen of 1600 by 1200 doubles sizes
            // and sends (0, 0) to (800, 600). A root without area can't be divided by and falls
            // through to the scale factor.
            const float sx = screen.x / rr.width, sy = screen.y / rr.height;
            return {(r.x - rr.x) * sx, (r.y - rr.y) * sy, r.width * sx, r.height * sy};
        }
    }
    const float k = c->scaleFactor > 0 ? c->scaleFactor : 1;
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

// Collects the visible images first and draws them after sorting, because canvas order can differ
// from the order in which objects are visited.
void interfaceImages(Engine& engine, Canvas2D& canvas, const Frame& frame) {
    struct Item {
        engine::UIImage* image;
        const engine::Canvas* canvas;
    };
    std::vector<Item> items;
    engine.forEachObject(
        [&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (engine::UIImage* i : o.getComponents<engine::UIImage>())
                if (i->enabled() && !i->culled() && i->color.a > 0)
                    items.push_back({i, o.getComponentInParent<engine::Canvas>()});
        },
        false);
    // Images without a canvas sort as order 0. The sort must be stable: images of equal order keep
    // the order of the walk, which decides what overlaps what.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return (a.canvas ? a.canvas->sortingOrder : 0) < (b.canvas ? b.canvas->sortingOrder : 0);
    });
    const Vec2 screen{static_cast<float>(engine.device().screenWidth),
                      static_cast<float>(engine.device().screenHeight)};
    for (const Item& it : items) {
        const Rect r = frame.fromScreen(uiToScreen(it.canvas, it.image->canvasRect(), screen));
        const Rect clip = it.image->clipRect();
        // An image with no clip area gets an empty rectangle, which also removes the clip set for
        // the image before it.
        canvas.clip(clip.width > 0 && clip.height > 0
                        ? frame.fromScreen(uiToScreen(it.canvas, clip, screen))
                        : Rect{});
        // The order quad() expects, written for canvas space where y grows downwards: the bottom
        // left corner is at y + height.
        const Vec2 c[4] = {{r.x, r.y + r.height},
                           {r.x, r.y},
                           {r.x + r.width, r.y},
                           {r.x + r.width, r.y + r.height}};
        if (auto file = spriteArt(engine, it.image->sprite); file && canvas.hasImage(*file))
            quad(canvas, c, it.image->color, *file);
        else
            quad(canvas, c,
                 times(PlaceholderArt::cardColorOf(baseName(it.image->sprite)), it.image->color));
    }
    // Keeps the last image's clip from cutting the GUI items drawn next.
    canvas.clip({});
}

void immediateGui(Engine& engine, Canvas2D& canvas, const Frame& frame) {
    const auto* gui = engine.findRoom<engine::ImmediateGui>();
    if (!gui) return;
    for (const auto& item : gui->items()) {
        // Scaled but not flipped, unlike rectangles that go through Frame: these items count y
        // from the top.
        const Rect r{item.rect.x * frame.scale, item.rect.y * frame.scale,
                     item.rect.width * frame.scale, item.rect.height * frame.scale};
        TextDraw d;
        d.text = item.text;
        d.pixelHeight = std::min(13 * frame.scale, r.height * 0.8f);
        d.color = item.color;
        if (item.kind == engine::ImmediateGui::Item::Kind::Button) {
            canvas.fillRect(r, item.pressed ? Color{0.35f, 0.35f, 0.4f, 0.9f}
                                            : Color{0.15f, 0.15f, 0.18f, 0.8f});
            d.at = {r.x + r.width / 2, r.y + r.height / 2};
        } else {
            d.at = {r.x, r.y};
            d.anchor = {0, 0};
            d.align = 0;
        }
        canvas.text(d);
    }
}

// Holds the sort keys next to the renderer, so layer index and depth are worked out once and not
// at every comparison.
struct Sorted {
    engine::Renderer* renderer;
    int layer, order;
    float z;
};

std::vector<Sorted> sortedRenderers(Engine& engine) {
    std::vector<Sorted> out;
    engine.forEachObject(
        [&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (engine::Renderer* r : o.getComponents<engine::Renderer>())
                if (r->enabled() && r->rendererEnabled)
                    out.push_back({r, engine::SortingLayers::index(r->sortingLayer),
                                   r->sortingOrder, o.transform().position().z});
        },
        false);
    std::stable_sort(out.begin(), out.end(), [](const Sorted& a, const Sorted& b) {
        // Layer decides first, then order, then depth: order -5 on layer 1 still draws after order
        // 100 on layer 0. Full ties keep the order of the walk.
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.z > b.z;  // farther first
    });
    return out;
}

bool sees(unsigned mask, const GameObject& o) {
    const int layer = o.layer();
    // A mask of 5 (binary 101) shows layers 0 and 2. The range check comes first because shifting
    // by a negative or too large amount is undefined, so an object outside 0 to 31 is hidden from
    // every mask.
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

}  // namespace

// Applies the same sort and mask test as draw(), so the two must change together. Particle
// emitters are not part of the list.
std::vector<engine::Renderer*> SceneRenderer::drawOrder(Engine& engine, unsigned cullingMask) {
    std::vector<engine::Renderer*> out;
    for (const Sorted& s : sortedRenderers(engine))
        if (sees(cullingMask, s.renderer->gameObject())) out.push_back(s.renderer);
    return out;
}

void SceneRenderer::draw(Engine& engine, Canvas2D& canvas, float scale) {
    const Frame frame{scale, static_cast<float>(engine.device().screenHeight)};
    // A clip left on the canvas would otherwise limit the black fill.
    canvas.clip({});
    const Vec2 size = canvas.size();
    canvas.fillRect({0, 0, size.x, size.y}, {0, 0, 0, 1});

    std::vector<Camera*> cameras;
    std::vector<engine::ParticleEmitter*> emitters;
    engine.forEachObject(
        [&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (Camera* c : o.getComponents<Camera>())
                if (c->enabled()) cameras.push_back(c);
            for (auto* p : o.getComponents<engine::ParticleEmitter>())
                if (p->enabled() && p->isEmitting()) emitters.push_back(p);
        },
        false);
    // Later cameras paint over earlier ones, and cameras of equal depth keep the order in which
    // they were found.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // The order doesn't depend on the camera, so one sorted list serves them all and each filters
    // it by its mask.
    const std::vector<Sorted> renderers = sortedRenderers(engine);

    for (Camera* camera : cameras) {
        const Rect area = frame.fromScreen(camera->pixelRect());
        if (area.width <= 0 || area.height <= 0) continue;
        canvas.clip(area);
        // Alpha is forced to 1 so that a see-through background colour still covers what earlier
        // cameras drew. A camera that doesn't clear draws straight over them.
        if (camera->clearsBackground) canvas.fillRect(area, withAlpha(camera->backgroundColor, 1));
        const View view{*camera, frame};
        for (const Sorted& s : renderers)
            if (sees(camera->cullingMask, s.renderer->gameObject()))
                drawOne(engine, canvas, view, *s.renderer);
        // Particles come after the camera's renderers, whatever the sorting layers say.
        for (const auto* p : emitters)
            if (sees(camera->cullingMask, p->gameObject()))
                particles(canvas, view, *p, engine.time());
        // The veil is white over the whole viewport: a blur size of 3 gives an opacity of 0.3, and
        // from 5 upwards it stays at 0.5.
        if (camera->blurEnabled && camera->blurSize > 0)  // a frosted veil stands for the blur
            canvas.fillRect(area, {1, 1, 1, std::min(0.5f, camera->blurSize / 10)});
    }
    canvas.clip({});
    interfaceImages(engine, canvas, frame);
    immediateGui(engine, canvas, frame);
}

}  // namespace player
