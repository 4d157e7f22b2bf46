/*
 * Mirrors a float of a global blackboard in extraRope_. The lookup is lazy and, once it succeeds,
 * subscribes InternalSync so that changes made elsewhere reach the cached amount. Until then
 * SyncExtraRope drops its amount, HasExtraRope is false and the variable is handed out as null.
 */
#include "game/rope/drawing/extra_rope_amount_syncer.h"

#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "game/rope/drawing/rope_controller.h"

namespace game {

void ExtraRopeAmountSyncer::Initialize() {
    const kestrun::BlackboardKey* board = extraRopeData.BlackboardKey.get();
    const kestrun::floatCVK* key = extraRopeData.Key.get();
    // Returning before initialized_ is set lets the next access try the lookup again.
    if (board == nullptr || key == nullptr || !kestrun::GlobalBlackboardKeeper::Contains(board) ||
        !key->GlobalContains(board))
        return;
    extraRopeVariable_ = extraRopeData.GetGlobal(this);
    if (!extraRopeVariable_) return;
    initialized_ = true;
    if (const auto* controller = sceneObject()->GetComponent<RopeController>())
        ropeControllerMaxLength_ = controller->MaxRopeLength;
    // A repeated Initialize would otherwise subscribe InternalSync a second time.
    StopListening();
    extraRopeVariable_->onVariableValueChanged().Subscribe(
        kestrun::Action<float>(this, &ExtraRopeAmountSyncer::InternalSync));
    listening_ = true;
    // A stored 3 is cut to 0 while 4 is kept. The cut writes only the variable; the cached copy
    // follows through the subscription made above, which is why that comes first.
    extraRope_ = extraRopeVariable_->Value();
    // Leftovers below 4 % are too short to draw with.
    if (extraRope_ < 4.0f) extraRopeVariable_->SetValue(0.0f);
    inMainScene_ = true;
}

float ExtraRopeAmountSyncer::ExtraRopeAmount() {
    InitializeIfNot();
    return extraRope_;
}

std::shared_ptr<kestrun::IVariable<float>> ExtraRopeAmountSyncer::GetExtraRopeVariable() {
    InitializeIfNot();
    return inMainScene_ ? extraRopeVariable_ : nullptr;
}

void ExtraRopeAmountSyncer::SyncExtraRope(float amount) {
    InitializeIfNot();
    if (!inMainScene_) return;
    extraRope_ = amount;
    extraRopeVariable_->SetValue(amount);
}

bool ExtraRopeAmountSyncer::HasExtraRope() {
    InitializeIfNot();
    // Asks the variable, not the cache, so an amount given to SetExtraRopeAmount alone does not
    // count.
    return inMainScene_ && extraRopeVariable_->Value() > 0.0f;
}

void ExtraRopeAmountSyncer::Start() { InitializeIfNot(); }

void ExtraRopeAmountSyncer::OnDisable() { StopListening(); }

void ExtraRopeAmountSyncer::StopListening() {
    if (!listening_ || !extraRopeVariable_) return;
    // The action must name the same object and method as the one subscribed in Initialize.
    extraRopeVariable_->onVariableValueChanged().Unsubscribe(
        kestrun::Action<float>(this, &ExtraRopeAmountSyncer::InternalSync));
    listening_ = false;
}

void ExtraRopeAmountSyncer::Describe(engine::TypeBuilder<ExtraRopeAmountSyncer>& t) {
    t.Base<engine::Component>().Field<&ExtraRopeAmountSyncer::extraRopeData>("extraRopeData");
}

} // namespace game
