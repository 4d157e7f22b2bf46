#pragma once
// Watches the hit targets that are its direct children: remembers that one
// was hit (the level's fail question), raises the level's Hit event with the
// contact point, and publishes the objects the camera should keep in view.
//
//   manager->DidFailed();           // a watched target was hit
//   manager->LookatTransforms();    // also written to HitTargetsData
//
// Only direct children are watched, so a level can keep other hit targets
// (decoys, scenery) deeper in the same hierarchy.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/physics/collision.h"
#include "studio/data/data_assets.h"
#include "game/rope/rope_views.h"
#include "studio/events/game_event.h"

namespace game {

class HitTarget;

class HitTargetsManager : public engine::Component, public IHitTargetsView {
public:
    engine::Ref<velmor::GameEvent> OnHitEvent;
    engine::Ref<velmor::SceneObjectListData> HitTargetsData;

    const std::vector<engine::Ref<HitTarget>>& HitTargets() const { return hitTargets_; }
    const std::vector<engine::Ref<engine::SceneObject>>& LookatTransforms() const { return lookatObjects_; }
    bool DidFailed() const override { return didHit_; }

    void Awake() override;
    void OnHit(engine::Collision collision);

    static void Describe(engine::TypeBuilder<HitTargetsManager>& t);

private:
    std::vector<engine::Ref<HitTarget>> hitTargets_;
    std::vector<engine::Ref<engine::SceneObject>> lookatObjects_;
    bool didHit_ = false;
};

} // namespace game
