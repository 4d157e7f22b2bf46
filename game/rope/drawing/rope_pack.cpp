/*
 * Ties a drawn rope to the pins at its ends and tears it down again. The setters store a collider
 * together with the RopePin found on its object, so the two stay in step; Destroy leaves both
 * alone.
 */
#include "game/rope/drawing/rope_pack.h"

#include "engine/core/scene/scene_object.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_cursor.h"
#include "engine/rope/rope_renderer.h"
#include "game/rope/drawing/rope_pin.h"

namespace game {

namespace {
// A null collider gives a null pin, so clearing an end through its setter also clears the pin kept
// for it.
RopePin* PinOf(const engine::RopeCollider* collider) {
    return collider == nullptr ? nullptr : collider->sceneObject()->GetComponent<RopePin>();
}
} // namespace

void RopePack::SetStartCollider(engine::RopeCollider* collider) {
    startCollider_ = collider;
    startPin_ = PinOf(collider);
}

void RopePack::SetEndCollider(engine::RopeCollider* collider) {
    endCollider_ = collider;
    endPin_ = PinOf(collider);
}

void RopePack::Destroy() {
    // The whole scene object goes, not just the rope component. The blueprint is a separate object
    // with its own check, so it is destroyed even when the rope is already gone.
    if (engine::Rope* actor = rope.get()) engine::Object::Destroy(actor->sceneObject());
    if (engine::RopeBlueprint* asset = blueprint.get()) engine::Object::Destroy(asset);
}

void RopePack::Describe(engine::TypeBuilder<RopePack>& t) {
    t.Field<&RopePack::rope>("rope")
        .Field<&RopePack::blueprint>("blueprint")
        .Field<&RopePack::ropeRenderer>("ropeRenderer")
        .Field<&RopePack::cursor>("cursor")
        .Field<&RopePack::startCollider_>("startCollider", engine::FieldAccess::Private)
        .Field<&RopePack::endCollider_>("endCollider", engine::FieldAccess::Private)
        .Field<&RopePack::startPin_>("startPin", engine::FieldAccess::Private)
        .Field<&RopePack::endPin_>("endPin", engine::FieldAccess::Private)
        .Field<&RopePack::hookAttachment>("hookAttachment")
        .Field<&RopePack::GrapPoint>("GrapPoint");
}

} // namespace game
