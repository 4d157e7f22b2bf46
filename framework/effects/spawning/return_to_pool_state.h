#pragma once
// A data-asset state that sends its actor back to its pool and finishes;
// an actor being destroyed is not returned, the state still finishes.

#include <memory>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/machines/actor_state_asset.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

class ReturnToPoolState : public ActorState {
public:
    engine::Ref<SceneObjectPoolMemberBehaviourCVK> poolMemberCVK_;

    static void Describe(engine::TypeBuilder<ReturnToPoolState>& t);

protected:
    void OnActorEnter() override;

private:
    std::shared_ptr<IVariable<engine::Ref<GOPoolMember>>> poolMember_;
};

} // namespace kestrun
