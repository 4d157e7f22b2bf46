#pragma once
// Keeps one target actor that stands in a trigger main state's zone and
// writes, every frame while it has one, whether the target is in front:
//
//   handler->SetZoneDetector(zone);
//   handler->TargetToSet().Key = targetKey;          // the actor, written
//   handler->ZoneHasMain().Key = inFrontKey;         // the bool, written
//   handler->AiTargetableDirection().Key = facingKey;
//   handler->CheckoutEnter(guard);
//
// The first actor entering an empty-handed handler becomes the target;
// others are ignored until it leaves. In front means the facing transform's
// forward axis points at the target (a positive dot product with the unit
// direction from this actor to it) and balance is not disabled. Leaving
// the state keeps the target and the bool as they were.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/foundation/services/update_listener.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class TriggerMainDetectionState;
struct TriggerEventArgs;

class ZoneDetectionHandlerState : public MonoStateComponent {
public:
    void SetZoneDetector(TriggerMainDetectionState* zone);
    RelationVariableField<boolCVK>& ZoneHasMain() { return zoneHasMain_; }
    RelationVariableField<boolCVK>& BalanceDisabled() { return balanceDisabled_; }
    RelationVariableField<ActorCVK>& TargetToSet() { return targetToSet_; }
    RelationVariableField<TransformCVK>& AiTargetableDirection() { return aiTargetableDirection_; }

    static void Describe(engine::TypeBuilder<ZoneDetectionHandlerState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnZoneEnter(TriggerEventArgs args);
    void OnZoneExit(TriggerEventArgs args);
    void PerFrame();
    bool TargetInFront() const;

    engine::Ref<TriggerMainDetectionState> zoneDetector_;
    RelationVariableField<boolCVK> zoneHasMain_;
    RelationVariableField<boolCVK> balanceDisabled_;
    RelationVariableField<ActorCVK> targetToSet_;
    RelationVariableField<TransformCVK> aiTargetableDirection_;
    UpdateListener updateListener_;
    engine::Ref<TriggerMainDetectionState> subscribed_;
};

} // namespace kestrun
