#pragma once
// One drawn rope: its rope actor, the blueprint it owns, its length cursor
// and the two pins it joins.
//
//   auto pack = configuration->GenerateRopePack(solver, startPin);
//   pack->SetEndCollider(endPin);       // also takes the end's RopePin
//   pack->Destroy();                    // rope object and blueprint; the pins stay
//
// Held by shared pointer: the drawing controller's undo list, the
// connection controller's lists and a running blueprint routine may all
// hold the same rope, and each of them outlives the others in some order.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/physics/raycast_hit.h"
#include "engine/rope/rope_collider.h"
#include "game/rope/drawing/rope_pin.h"

namespace engine {
class Rope;
class RopeBlueprint;
class RopeCursor;
class RopeExtrudedRenderer;
} // namespace engine

namespace game {

class RopePack {
public:
    engine::Ref<engine::Rope> rope;
    engine::Ref<engine::RopeBlueprint> blueprint;
    // Kept for the rope look; no drawing step reads it.
    engine::Ref<engine::RopeExtrudedRenderer> ropeRenderer;
    engine::Ref<engine::RopeCursor> cursor;
    engine::RaycastHit hookAttachment;
    engine::Ref<engine::RopeCollider> GrapPoint;

    engine::RopeCollider* StartCollider() const { return startCollider_.get(); }
    engine::RopeCollider* EndCollider() const { return endCollider_.get(); }
    // Setting a collider also takes the RopePin on its object.
    void SetStartCollider(engine::RopeCollider* collider);
    void SetEndCollider(engine::RopeCollider* collider);
    RopePin* StartPin() const { return startPin_.get(); }
    RopePin* EndPin() const { return endPin_.get(); }

    // Destroys the rope object and the blueprint, each when still present.
    void Destroy();

    // The torn listener the connection controller added, 0 for none.
    int tornListener = 0;

    static void Describe(engine::TypeBuilder<RopePack>& t);

private:
    engine::Ref<engine::RopeCollider> startCollider_;
    engine::Ref<engine::RopeCollider> endCollider_;
    engine::Ref<RopePin> startPin_;
    engine::Ref<RopePin> endPin_;
};

} // namespace game
