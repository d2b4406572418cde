#pragma once
// The clippers of one engine: each registered clipper clips once a frame, just before drawing
// (the Draw phase), in the order they registered. A clipper whose component is gone drops out.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Clipper;
class Component;
class Engine;

class ClipperRegistry {
public:
    explicit ClipperRegistry(Engine& engine);

    // `clipper` is the same object as `owner` (a component that is also a Clipper).
    void add(Component& owner, Clipper& clipper);
    void remove(const Component& owner);
    bool contains(const Component& owner) const;
    int count() const;
    void cullAll();

private:
    struct Entry {
        Ref<Component> owner;
        Clipper* clipper;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
