/*
 * Follows one actor through a zone state's unique enter and exit events and publishes whether it
 * is in front. OnZoneEnter stores the target and registers a per-frame listener, PerFrame
 * recomputes the bool, and OnZoneExit stops the listener and clears both values. The target itself
 * lives in the blackboard field targetToSet_, which all of these read, so it also serves as the
 * sign that the handler is taken.
 */
#include "framework/detection/main_states/zone_detection_handler_state.h"

#include "engine/core/scene/transform.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/detection/detection_updates.h"
#include "framework/detection/main_states/trigger_main_detection_state.h"

namespace kestrun {
namespace {

const engine::Transform* MoverOf(const IActor* actor) {
    return actor != nullptr ? actor->MovementTransform() : nullptr;
}

} // namespace

void ZoneDetectionHandlerState::SetZoneDetector(TriggerMainDetectionState* zone) { zoneDetector_ = zone; }

void ZoneDetectionHandlerState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    zoneHasMain_.Get(board);
    balanceDisabled_.Get(board);
    targetToSet_.Get(board);
    aiTargetableDirection_.Get(board);
    // Remembered apart from zoneDetector_, so that SetZoneDetector during a run does not make
    // OnActorExit unsubscribe from the wrong zone. The new zone takes effect at the next entry.
    subscribed_ = zoneDetector_;
    if (subscribed_) {
        subscribed_->onUniqueEnter.Subscribe({this, &ZoneDetectionHandlerState::OnZoneEnter});
        subscribed_->onUniqueExit.Subscribe({this, &ZoneDetectionHandlerState::OnZoneExit});
    }
    // Sets the callback only; per-frame calls begin when OnZoneEnter registers the listener.
    updateListener_.onInvoked = Action<>(this, &ZoneDetectionHandlerState::PerFrame);
}

void ZoneDetectionHandlerState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (subscribed_) {
        subscribed_->onUniqueEnter.Unsubscribe({this, &ZoneDetectionHandlerState::OnZoneEnter});
        subscribed_->onUniqueExit.Unsubscribe({this, &ZoneDetectionHandlerState::OnZoneExit});
    }
    subscribed_ = nullptr;
    updateListener_.UnregisterTry();
}

// With this actor at the origin facing (0, 0, 1), a target at (3, 0, 4) lies along (0.6, 0, 0.8),
// the dot product is 0.8 and the answer is true. At (0, 0, -2) it is -1 and false. A missing
// target, facing or movement transform also gives false.
bool ZoneDetectionHandlerState::TargetInFront() const {
    if (balanceDisabled_.Value()) return false;
    const engine::Ref<engine::Transform> facing = aiTargetableDirection_.Value();
    const auto* target = dynamic_cast<const IActor*>(targetToSet_.Value().get());
    const engine::Transform* from = MoverOf(Actor());
    const engine::Transform* to = MoverOf(target);
    if (!facing || from == nullptr || to == nullptr) return false;
    const engine::Vector3 toward = (to->position() - from->position()).Normalized();
    return engine::Vector3::Dot(facing->forward(), toward) > 0.0f;
}

void ZoneDetectionHandlerState::OnZoneEnter(TriggerEventArgs args) {
    if (targetToSet_.Value()) return;
    // Mains that are not an Actor give null here and leave the handler free for the next one.
    auto* actor = dynamic_cast<kestrun::Actor*>(args.CollidedMain);
    if (actor == nullptr) return;
    // Stored before TargetInFront runs, since that reads the target back from this field. The bool
    // is therefore right at once, without waiting for the first frame.
    targetToSet_.SetValue(ActorValue(actor));
    zoneHasMain_.SetValue(TargetInFront());
    updateListener_.RegisterTry(DetectionUpdatesOf(*this));
}

void ZoneDetectionHandlerState::OnZoneExit(TriggerEventArgs args) {
    auto* leaving = dynamic_cast<kestrun::Actor*>(args.CollidedMain);
    // Exits of actors other than the target change nothing.
    if (leaving == nullptr || targetToSet_.Value().get() != leaving) return;
    // Stopped before the target is cleared, so no further frame writes the bool after it is set to
    // false.
    updateListener_.UnregisterTry();
    targetToSet_.SetValue(ActorValue());
    zoneHasMain_.SetValue(false);
}

void ZoneDetectionHandlerState::PerFrame() { zoneHasMain_.SetValue(TargetInFront()); }

void ZoneDetectionHandlerState::Describe(engine::TypeBuilder<ZoneDetectionHandlerState>& t) {
    using engine::FieldAccess;
    using S = ZoneDetectionHandlerState;
    t.Base<MonoStateComponent>()
        .Field<&S::zoneDetector_>("_zoneDetector", FieldAccess::Private)
        .Field<&S::zoneHasMain_>("_zoneHasMain", FieldAccess::Private)
        .Field<&S::balanceDisabled_>("_balanceDisabled", FieldAccess::Private)
        .Field<&S::targetToSet_>("_targetToSet", FieldAccess::Private)
        .Field<&S::aiTargetableDirection_>("_aiTargetableDirection", FieldAccess::Private);
}

} // namespace kestrun
