/*
 * Copies, resets and edits transforms, and remembers a pose for later. Save stores a record in a
 * map kept in the engine's room, keyed by the transform's address; Restore looks it up, applies
 * the chosen parts and normally erases it. Since an address can be reused, each record also holds
 * a reference to its owner, which is checked before the record is used. The single-axis setters
 * read the whole vector, replace one component and write it back.
 */
#include "app/services/extensions/TransformExtensions.h"

#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

namespace {

// Position is in world space while rotation and scale are local, so after the parent has moved,
// Restore returns the object to its old world point but keeps its turn and scale relative to the
// parent.
struct SavedTransform {
    engine::Ref<GameObject> owner;  // reads as none once the object is gone
    Vec3 position;
    Vec3 localEuler;
    Vec3 localScale;
};

using SavedTransforms = std::unordered_map<const Transform*, SavedTransform>;

// The records of the transform's engine; null for an object outside an engine.
SavedTransforms* savedTransforms(const Transform& t) {
    engine::Engine* e = t.gameObject().engine();
    return e ? &e->room<SavedTransforms>() : nullptr;
}

// The live record of this transform, or null (a record left by a dead object is dropped).
SavedTransform* findRecord(SavedTransforms& saved, const Transform& t) {
    auto it = saved.find(&t);
    if (it == saved.end()) return nullptr;
    // The key alone proves nothing: a new transform may sit at a dead one's address. The owner
    // reference then reads as none, differs from the current object, and the stale record goes.
    if (it->second.owner.get() != &t.gameObject()) {
        saved.erase(it);
        return nullptr;
    }
    return &it->second;
}

}  // namespace

std::vector<Transform*> TransformExtensions::GetTransformsInChildrenOnly(
    const Transform& transform) {
    return transform.children();
}

// Scale is copied as a local value, so under parents of different scale the two objects can still
// differ in size.
void TransformExtensions::CloneFrom(Transform& target, const Transform& reference) {
    target.setPosition(reference.position());
    target.setEulerAngles(reference.eulerAngles());
    target.setLocalScale(reference.localScale());
}

void TransformExtensions::CloneFrom(GameObject& target, const Transform& reference) {
    CloneFrom(target.transform(), reference);
}

void TransformExtensions::AlignWithParent(Transform& transform) {
    transform.setLocalPosition(Vec3::zero());
    transform.setLocalEulerAngles(Vec3::zero());
}

void TransformExtensions::Reset(Transform& transform) {
    AlignWithParent(transform);
    transform.setLocalScale(Vec3::one());
}

void TransformExtensions::Save(const Transform& transform) {
    SavedTransforms* saved = savedTransforms(transform);
    if (!saved) return;
    // Sweeps the whole map, so each Save costs time in proportion to the number of records.
    std::erase_if(*saved, [](const auto& kv) { return !kv.second.owner; });  // keep the map small
    (*saved)[&transform] = {engine::Ref<GameObject>(transform.gameObject()), transform.position(),
                            transform.localEulerAngles(), transform.localScale()};
}

// True means a live record was found, even if all three parts were switched off.
bool TransformExtensions::Restore(Transform& transform, bool localScale, bool localRotation,
                                  bool position, bool remember) {
    SavedTransforms* saved = savedTransforms(transform);
    SavedTransform* record = saved ? findRecord(*saved, transform) : nullptr;
    if (!record) return false;
    if (localScale) transform.setLocalScale(record->localScale);
    if (localRotation) transform.setLocalEulerAngles(record->localEuler);
    if (position) transform.setPosition(record->position);
    // Must come last, because record points into the map and dangles after the erase.
    if (!remember) saved->erase(&transform);
    return true;
}

namespace Brightfold {

// Works on the world position: under a rotated parent, changing x here can alter several local
// coordinates. The SetLocalPosition methods below avoid that.
void TransformExtensions::SetPositionX(Transform& t, float x) {
    Vec3 p = t.position();
    p.x = x;
    t.setPosition(p);
}

void TransformExtensions::SetPositionY(Transform& t, float y) {
    Vec3 p = t.position();
    p.y = y;
    t.setPosition(p);
}

void TransformExtensions::SetPositionZ(Transform& t, float z) {
    Vec3 p = t.position();
    p.z = z;
    t.setPosition(p);
}

void TransformExtensions::SetLocalPositionX(Transform& t, float x) {
    Vec3 p = t.localPosition();
    p.x = x;
    t.setLocalPosition(p);
}

void TransformExtensions::SetLocalPositionY(Transform& t, float y) {
    Vec3 p = t.localPosition();
    p.y = y;
    t.setLocalPosition(p);
}

void TransformExtensions::SetLocalPositionZ(Transform& t, float z) {
    Vec3 p = t.localPosition();
    p.z = z;
    t.setLocalPosition(p);
}

void TransformExtensions::SetLocalScaleX(Transform& t, float x) {
    Vec3 s = t.localScale();
    s.x = x;
    t.setLocalScale(s);
}

void TransformExtensions::SetLocalScaleY(Transform& t, float y) {
    Vec3 s = t.localScale();
    s.y = y;
    t.setLocalScale(s);
}

void TransformExtensions::SetLocalScaleZ(Transform& t, float z) {
    Vec3 s = t.localScale();
    s.z = z;
    t.setLocalScale(s);
}

}  // namespace Brightfold
