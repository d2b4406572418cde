/*
 * Runs the registered clippers from a Draw phase hook. Entries are keyed by owner, and contains()
 * guards both registering and clipping. An entry whose owner is gone is swept out before its bare
 * clipper pointer can be used.
 */
#include "engine/ui/ClipperRegistry.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Clipper.h"

namespace engine {

ClipperRegistry::ClipperRegistry(Engine& engine) {
    engine.addPhaseHook(Phase::Draw, [this] { cullAll(); });
}

void ClipperRegistry::add(Component& owner, Clipper& clipper) {
    // A second add for the same owner is ignored, so it keeps its first place in the order.
    if (!contains(owner)) entries_.push_back({Ref<Component>(owner), &clipper});
}

void ClipperRegistry::remove(const Component& owner) {
    std::erase_if(entries_, [&](const Entry& e) { return !e.owner || e.owner.get() == &owner; });
}

bool ClipperRegistry::contains(const Component& owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.owner.get() == &owner; });
}

int ClipperRegistry::count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const Entry& e) { return bool(e.owner); }));
}

void ClipperRegistry::cullAll() {
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    const auto snapshot = entries_;  // a clipper may unregister while clipping
    // contains() asks the live list, so a clipper removed by an earlier one in this pass is
    // skipped, and one added meanwhile waits for the next pass.
    for (const Entry& e : snapshot)
        if (e.owner && contains(*e.owner)) e.clipper->performClipping();
}

}  // namespace engine
