#pragma once
// The slicing step the game's sliceable things build on: a cut request on a
// Sliceable asks its prepare hook for the slice data, cuts, calls the
// finish hooks and then the request's callback with the result. While a
// request waits for its cut the object carries a SlicePending marker.
//
//   sliceable->RequestSlice(plane, [](const SliceResult& r) { if (r.sliced) use(r.negative, r.positive); });
//
// The cut runs on the main thread at the next frame. Two handlings:
// - PlainObject: the object's box and mesh colliders are cut with the
//   engine's plane cut (engine/render/mesh_cut.h) into two new objects, each
//   with its half as a mesh collider, a body of its share of the mass and
//   the object's velocities, and a box look fitted to its half; the cut
//   object is destroyed.
// - Character: the character's bones (the rigid bodies below it) are shared
//   out by the side of the plane their centres lie on; the character keeps
//   the negative side, a new sibling object takes the positive side, and
//   joints between the two sides are removed. Bones are not themselves cut.
// A cut that leaves one side empty is reported unsliced.

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/plane.h"

namespace game {

// What the requester hands through the cut and gets back.
class SliceUserData {
public:
    virtual ~SliceUserData() = default;
};

struct SliceResult {
    bool sliced = false;
    engine::Ref<engine::SceneObject> negative;
    engine::Ref<engine::SceneObject> positive;
    std::shared_ptr<SliceUserData> userData;
};

using SliceCallback = std::function<void(const SliceResult&)>;

enum class SliceHandling : int { PlainObject = 0, Character = 1 };

struct SliceData {
    SliceHandling handling = SliceHandling::PlainObject;
    engine::Plane plane;
    std::shared_ptr<SliceUserData> userData;
};

// Present on an object while a cut of it is pending.
class SlicePending final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SlicePending>& t) { t.Base<engine::Component>(); }
};

class Sliceable : public engine::Component {
public:
    // Refused (false, nothing called) while a cut of this object is pending.
    bool RequestSlice(const engine::Plane& plane, SliceCallback callback);

    static void Describe(engine::TypeBuilder<Sliceable>& t) { t.Base<engine::Component>(); }

protected:
    // The slice data, or nothing to skip the cut (reported unsliced).
    virtual std::optional<SliceData> PrepareSlice(const engine::Plane& plane) = 0;
    // Called where the cut ran, then on the main thread; both before the callback.
    virtual void OnSliceFinishedWorker(SliceResult& result) { (void)result; }
    virtual void OnSliceFinished(SliceResult& result) { (void)result; }
    // A character's new piece gets its own copy of what makes it sliceable.
    virtual void CopyToPiece(engine::SceneObject& piece) { (void)piece; }

private:
    engine::Routine CutNextFrame(engine::Plane plane, SliceCallback callback);
};

// The two cuts, usable on their own (tests, tools).
SliceResult CutPlainObject(engine::SceneObject& object, const engine::Plane& plane);
SliceResult CutCharacter(engine::SceneObject& character, const engine::Plane& plane);

} // namespace game
