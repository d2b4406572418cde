#pragma once
// Operations on transforms. The global class holds the hierarchy, copy and save/restore helpers;
// the Brightfold one changes a single axis of a position or scale, keeping the other two.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class TransformExtensions {
public:
    TransformExtensions() = delete;

    // The direct children in child order (not the transform itself, not grandchildren).
    static std::vector<engine::Transform*> GetTransformsInChildrenOnly(
        const engine::Transform& transform);
    // World position, world rotation and local scale of the reference.
    static void CloneFrom(engine::Transform& target, const engine::Transform& reference);
    static void CloneFrom(engine::GameObject& target, const engine::Transform& reference);
    // Local position zero, local rotation none.
    static void AlignWithParent(engine::Transform& transform);
    // Local position zero, local scale one, local rotation none.
    static void Reset(engine::Transform& transform);

    // Records world position, local rotation and local scale, replacing an earlier record. The
    // records are kept per engine (an object outside an engine keeps none); a record dies with
    // its object: a new object at the same address never inherits it.
    static void Save(const engine::Transform& transform);
    // Applies the recorded parts that are asked for and forgets the record unless remember is
    // set. Without a record nothing happens and false is returned.
    static bool Restore(engine::Transform& transform, bool localScale = true,
                        bool localRotation = true, bool position = true, bool remember = false);
};

namespace Brightfold {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    static void SetPositionX(engine::Transform& t, float x);
    static void SetPositionY(engine::Transform& t, float y);
    static void SetPositionZ(engine::Transform& t, float z);
    static void SetLocalPositionX(engine::Transform& t, float x);
    static void SetLocalPositionY(engine::Transform& t, float y);
    static void SetLocalPositionZ(engine::Transform& t, float z);
    static void SetLocalScaleX(engine::Transform& t, float x);
    static void SetLocalScaleY(engine::Transform& t, float y);
    static void SetLocalScaleZ(engine::Transform& t, float z);
};

}  // namespace Brightfold
