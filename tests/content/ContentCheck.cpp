/*
 * Walks the objects of a loaded scene or a built template and compares the names they carry with
 * the skeletons and clips the engine's resources hold. checkScene and checkTemplate set the place,
 * the sound scene and the roots, and the needs, lookups and lively check that follow work on those
 * until the next call replaces them. The roots are plain pointers: scene objects belong to the
 * engine, a template to this object. Findings pile up over all calls and are not cleared, so one
 * checker can gather the gaps of many places.
 */
#include "tests/content/ContentCheck.h"

#include <algorithm>

#include "app/core/SimpleSprite.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/Collider2D.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

namespace content_check {

using engine::GameObject;
using engine::SkeletonAnimation;
using engine::SkeletonData;

namespace {
bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The component's own start animation wins over the one in the skeleton data. The name is filled
// in even when the lookup fails, so a caller can tell "none named" (null and empty) from "named
// but missing" (null and not empty).
const SkeletonData::Animation* startAnimation(const SkeletonAnimation& s, const SkeletonData& d,
                                              std::string* name) {
    *name = !s.startAnimation.empty() ? s.startAnimation
            : d.start()               ? d.start()->animation
                                      : std::string();
    return name->empty() ? nullptr : d.findAnimation(*name);
}

std::string loaderError(const engine::LogCapture& log) {
    // Only the first error goes into the finding, so one failed load stays one finding.
    for (auto& line : log.lines())
        if (line.level == engine::LogLevel::Error) return line.text;
    return "no reason logged";
}
}  // namespace

bool ContentCheck::checkScene(const std::string& scene) {
    where_ = scene;
    soundScene_ = scene;
    // The old template and roots go before the load, so after a failure the later checks find no
    // objects rather than those of the previous place.
    template_.reset();
    roots_.clear();
    engine::LogCapture log;
    if (!engine_.loadSceneNow(scene)) {
        findings_.push_back(scene + ": does not load: " + loaderError(log));
        return false;
    }
    for (auto& root : engine_.roots()) roots_.push_back(root.get());
    forEachObject([this](const GameObject& o) { checkObject(o); });
    return true;
}

bool ContentCheck::checkTemplate(const std::string& path, const std::string& soundScene) {
    where_ = path;
    soundScene_ = soundScene;
    // Cleared before template_ is assigned below, since that destroys the template an old root may
    // point to.
    roots_.clear();
    engine::LogCapture log;
    template_ = engine::SceneLoader(engine_).buildTemplate(path);
    if (!template_) {
        findings_.push_back(path + ": does not build: " + loaderError(log));
        return false;
    }
    roots_.push_back(template_.get());
    forEachObject([this](const GameObject& o) { checkObject(o); });
    return true;
}

void ContentCheck::forEachObject(const std::function<void(const GameObject&)>& fn) const {
    // A lambda cannot call itself by name, so the recursion goes through a std::function. A parent
    // comes before its children.
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        fn(o);
        for (auto& child : o.children()) walk(*child);
    };
    for (const GameObject* root : roots_) walk(*root);
}

const GameObject* ContentCheck::find(const std::string& nameOrPath) const {
    // "Night/SceneNightObjects" means a root named "Night" with the rest looked up below it. When
    // that fails, the search goes on to other roots of the same name.
    const size_t slash = nameOrPath.find('/');
    if (slash != std::string::npos) {
        for (const GameObject* root : roots_)
            if (root->name() == nameOrPath.substr(0, slash))
                if (const GameObject* f = root->findChild(nameOrPath.substr(slash + 1))) return f;
        return nullptr;
    }
    const GameObject* found = nullptr;
    forEachObject([&](const GameObject& o) {
        // The walk has no early stop, so the first match is kept against later objects of the same
        // name.
        if (!found && o.name() == nameOrPath) found = &o;
    });
    return found;
}

void ContentCheck::note(const GameObject* object, const std::string& what) {
    findings_.push_back(where_ + ": " + (object ? object->path() : std::string("?")) + ": " + what);
}

std::shared_ptr<const SkeletonData> ContentCheck::dataOf(const SkeletonAnimation& s) {
    // An empty name, or one isSafePath turns down, counts as missing and never reaches the
    // resource lookup.
    if (s.skeletonName.empty() || !engine::Resources::isSafePath(s.skeletonName)) return nullptr;
    engine::LogCapture quiet;  // a missing skeleton is reported as a finding instead
    return engine_.resources().skeleton(s.skeletonName);
}

std::string ContentCheck::soundFolder(const GameObject& object) const {
    // The folder is named after the object that carries the skeleton, which may be a child. In
    // scene "Gaps", a skeleton on "hen_sprite" gives "Gaps/hen_sprite".
    const SkeletonAnimation* s = object.getComponentInChildren<SkeletonAnimation>(true);
    return soundScene_ + "/" + (s ? s->gameObject().name() : object.name());
}

void ContentCheck::checkObject(const GameObject& object) {
    for (const SkeletonAnimation* s : object.getComponents<SkeletonAnimation>())
        checkSkeleton(object, *s);
    if (object.getComponent<Brightfold::SimpleSprite>()) checkSprite(object);
}

void ContentCheck::checkSkeleton(const GameObject& object, const SkeletonAnimation& s) {
    auto data = dataOf(s);
    if (!data) {
        note(&object, "skeleton \"" + s.skeletonName + "\" is missing or unreadable");
        // Without data neither start name can be checked, so a missing skeleton stays one finding.
        return;
    }
    std::string start;
    if (!startAnimation(s, *data, &start) && !start.empty())
        note(&object, "start animation \"" + start + "\" not in skeleton " + s.skeletonName);
    const std::string skin = !s.startSkin.empty() ? s.startSkin
                             : data->start()      ? data->start()->skin
                                                  : std::string();
    if (!skin.empty() && data->skinIndex(skin) < 0)
        note(&object, "start skin \"" + skin + "\" not in skeleton " + s.skeletonName);
}

void ContentCheck::checkSprite(const GameObject& object) {
    const auto& sprite = *object.getComponent<Brightfold::SimpleSprite>();
    const SkeletonAnimation* s = object.getComponentInChildren<SkeletonAnimation>(true);
    if (!s) {
        note(&object, "animated object without a skeleton");
        return;
    }
    // Missing data is not noted here, because checkSkeleton notes it for the object holding the
    // skeleton. The sounds below are still checked, as their folder depends on object names alone.
    if (auto data = dataOf(*s))
        for (const std::string* name :
             {&sprite.specificAnimation, &sprite.specificIdleLoopAnimation,
              &sprite.specificTouchAnimation, &sprite.specificMoveLoopAnimation})
            if (!name->empty() && !data->findAnimation(*name))
                note(&object, "animation \"" + *name + "\" not in skeleton " + s->skeletonName);
    // A template checked without a scene has no sound folder to look in.
    if (soundScene_.empty()) return;
    for (const std::string* name : {&sprite.soundOnTouch, &sprite.soundMoveLoop}) {
        const std::string clip = "Sounds/" + soundFolder(object) + "/" + *name;
        if (!name->empty() && !hasClip(clip)) note(&object, "clip \"" + clip + "\" missing");
    }
}

void ContentCheck::checkNeed(const Need& need) {
    const GameObject* object = find(need.object);
    if (!object) {
        findings_.push_back(where_ + ": no object \"" + need.object + "\"");
        return;
    }
    const SkeletonAnimation* s = object->getComponentInChildren<SkeletonAnimation>(true);
    auto data = s ? dataOf(*s) : nullptr;
    // One finding stands for all the names that need a skeleton. A need for sounds alone passes
    // without one.
    if (!data && (!need.animations.empty() || !need.skins.empty()))
        note(object, "no skeleton to hold its animations and skins");
    if (data) {
        for (auto& a : need.animations)
            if (!data->findAnimation(a))
                note(object, "animation \"" + a + "\" not in skeleton " + s->skeletonName);
        for (auto& skin : need.skins)
            if (data->skinIndex(skin) < 0)
                note(object, "skin \"" + skin + "\" not in skeleton " + s->skeletonName);
    }
    // After a template checked without a sound scene, a need with sounds has to bring its own
    // folder, as the default one would lack the scene.
    const std::string folder = need.soundFolder.empty() ? soundFolder(*object) : need.soundFolder;
    for (auto& sound : need.sounds) {
        const std::string clip = "Sounds/" + folder + "/" + sound;
        if (!hasClip(clip)) note(object, "clip \"" + clip + "\" missing");
    }
}

void ContentCheck::checkObjectExists(const std::string& nameOrPath) {
    if (!find(nameOrPath)) findings_.push_back(where_ + ": no object \"" + nameOrPath + "\"");
}

bool ContentCheck::hasClip(const std::string& path) const {
    return engine_.resources().sounds().has(path);
}

void ContentCheck::checkClip(const std::string& path) {
    if (!hasClip(path)) findings_.push_back(where_ + ": clip \"" + path + "\" missing");
}

void ContentCheck::checkLively() {
    forEachObject([this](const GameObject& o) {
        if (!o.getComponent<Brightfold::SimpleSprite>()) return;
        const SkeletonAnimation* s = o.getComponentInChildren<SkeletonAnimation>(true);
        auto data = s ? dataOf(*s) : nullptr;
        if (!data) return;  // reported by the object checks
        std::string start;
        // Only the name matters here; whether the skeleton has it was settled by checkSkeleton. An
        // object that names no start animation also counts as not idling.
        startAnimation(*s, *data, &start);
        if (!contains(start, "idle_loop")) note(&o, "does not start with an idle loop");
        const auto& all = data->animations();
        auto has = [&](const char* marker) {
            return std::any_of(all.begin(), all.end(),
                               [&](auto& a) { return contains(a.name, marker); });
        };
        if (!has("idle_special")) note(&o, "has no idle special");
        const auto& sprite = *o.getComponent<Brightfold::SimpleSprite>();
        // A specific touch animation is enough whatever its name; otherwise one whose name
        // contains "ontouch" has to exist. The collider must sit on the sprite's own object.
        if (o.getComponent<engine::Collider2D>() && sprite.specificTouchAnimation.empty() &&
            !has("ontouch"))
            note(&o, "is touchable but has no touch animation");
    });
}

std::vector<std::string> ContentCheck::childrenOf(const std::string& nameOrPath) const {
    std::vector<std::string> names;
    // An unknown object and one without children both give an empty list and no finding, so a
    // caller has to test for that.
    if (const GameObject* o = find(nameOrPath))
        for (auto& child : o->children()) names.push_back(child->name());
    return names;
}

std::vector<std::string> ContentCheck::spritesNamedLike(const std::string& fragment) const {
    std::vector<std::string> names;
    forEachObject([&](const GameObject& o) {
        if (o.getComponent<Brightfold::SimpleSprite>() && contains(o.name(), fragment.c_str()))
            names.push_back(o.name());
    });
    return names;
}

std::string ContentCheck::startAnimationOf(const std::string& nameOrPath) {
    const GameObject* o = find(nameOrPath);
    const SkeletonAnimation* s = o ? o->getComponentInChildren<SkeletonAnimation>(true) : nullptr;
    auto data = s ? dataOf(*s) : nullptr;
    std::string start;
    // The name comes back even when the skeleton has no such animation.
    if (data) startAnimation(*s, *data, &start);
    return start;
}

std::string ContentCheck::report() const {
    std::string out;
    for (auto& f : findings_) out += "  " + f + "\n";
    return out;
}

}  // namespace content_check
