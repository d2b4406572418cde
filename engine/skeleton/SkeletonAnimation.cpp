/*
 * Connects a scene object to a skeleton's pose and playback. Waking loads the named data, builds
 * both from it and applies the start skin and animation; each update then advances playback by the
 * engine's frame time. Until an initialize succeeds there is no state, and update does nothing.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

void SkeletonAnimation::awake() {
    if (!skeletonName.empty()) initialize();
}

bool SkeletonAnimation::initialize() {
    Engine* e = engine();
    if (!e) return false;
    auto data = e->resources().skeleton(skeletonName);
    if (!data) {
        Log::error(gameObject().path() + ": SkeletonAnimation: no skeleton \"" + skeletonName +
                   "\"");
        return false;
    }
    return initialize(std::move(data));
}

bool SkeletonAnimation::initialize(std::shared_ptr<const SkeletonData> data) {
    if (!data) return false;
    skeleton_ = std::make_unique<Skeleton>(data);
    // The trace listeners are attached before the start animation is set below, so its anim_start
    // is traced too.
    state_ = std::make_unique<AnimationState>(data);
    // The state is this component's own, so its trace listeners last as long as it does.
    state_
        ->addStartListener([this](AnimationState&, int track) { traceEntry("anim_start", track); })
        .release();
    state_->addEndListener([this](AnimationState&, int track) { traceEntry("anim_end", track); })
        .release();

    const auto& start = data->start();
    const std::string skin = !startSkin.empty() ? startSkin : start ? start->skin : "";
    if (!skin.empty() && !skeleton_->setSkin(skin))
        Log::warning(gameObject().path() + ": SkeletonAnimation: no skin \"" + skin + "\"");
    const std::string anim = !startAnimation.empty() ? startAnimation
                             : start                 ? start->animation
                                                     : "";
    // The loop flag comes from whichever side named the animation: with startAnimation empty,
    // startLoop is ignored and the data's own flag counts.
    const bool loop = !startAnimation.empty() ? startLoop : start ? start->loop : true;
    if (!anim.empty()) state_->setAnimation(0, anim, loop);
    return true;
}

const std::string& SkeletonAnimation::traceName() const {
    return traceName_.empty() ? name() : traceName_;
}

void SkeletonAnimation::traceEntry(const char* kind, int track) {
    Engine* e = engine();
    if (!e || !e->trace().enabled()) return;
    // An end is reported before the entry leaves its track and a start after it is installed, so
    // the current entry is the one concerned.
    const TrackEntry* entry = state_->getCurrent(track);
    auto line = e->trace().event(kind);
    line.str("obj", traceName()).integer("track", track);
    line.str("anim", entry ? entry->animationName() : "");
    // Index 5 is the letter after "anim_", 's' in anim_start and 'e' in anim_end, so only starts
    // carry the loop flag.
    if (entry && kind[5] == 's') line.boolean("loop", entry->loop());
    line.end();
}

void SkeletonAnimation::update() {
    if (state_ && engine()) state_->update(engine()->deltaTime());
}

}  // namespace engine
