/*
 * Guides the player to connect one couple of pins by sweeping a pointing hand from the first to
 * the second. ActivateTutorial hands the component's settings to guidance_, joins the rope
 * builder's connection event and starts the sweep as a routine. OnPinConnected waits for the
 * matching rope, then leaves the event, hides the hand and calls the callback given at activation.
 * Awake has to run first, because it creates what the guidance shows.
 */
#include "game/level_flow/tutorials/rope_draw_tutorial_controller.h"

#include <string>
#include <utility>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_player.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "game/rope/drawing/rope_connection_controller.h"
#include "game/rope/drawing/rope_pin.h"

namespace game {

namespace {
using PinAction = kestrun::Action<RopePin*, RopePin*, engine::Rope*>;
}

engine::SceneObject* RopeDrawTutorialController::ropeHole() const { return guidance_.halo.get(); }

// Follows the registration with the rope builder, not the visibility of the hand: an activation
// without a builder shows the hand but reads as inactive.
bool RopeDrawTutorialController::IsActive() const { return listenedBuilder_.get() != nullptr; }

void RopeDrawTutorialController::Awake() { guidance_.Create(*sceneObject(), RopeHaloTemplate.get()); }

void RopeDrawTutorialController::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    Unlisten();
}

void RopeDrawTutorialController::ActivateTutorial(const SolutionCouple& couple, const PinDictionary& pins,
                                                  RopeConnectionController* ropeBuilder, std::function<void()> onEnded) {
    activeSolutionCouple_ = couple;
    pins_ = pins;
    // Replaces the callback of an earlier activation, which is dropped without being called.
    onEnded_ = std::move(onEnded);
    // Copied at each activation, so fields changed since the last one take effect here.
    guidance_.hand = PointingHand;
    guidance_.handPlayer = PointingHandKinora;
    guidance_.scaleUp = PointingHandScaleUpAnimation;
    guidance_.scaleDown = PointingHandScaleDownAnimation;
    guidance_.repeatCooldown = HandAnimationRepeatCooldown;
    guidance_.moveDuration = HandMoveSpeed;
    guidance_.offset = HandOffset;
    // Leaves the builder of an earlier activation first; otherwise a second activation would
    // register twice or keep listening to the old builder.
    Unlisten();
    if (ropeBuilder != nullptr) {
        ropeBuilder->OnRopeConnectedToBothPins += PinAction(this, &RopeDrawTutorialController::OnPinConnected);
        listenedBuilder_ = ropeBuilder;
    }
    const auto* one = pins_.Find(couple.PinOne);
    const auto* two = pins_.Find(couple.PinTwo);
    // An id can fail in two ways, by being absent from the dictionary or by being listed with an
    // empty reference; both are ruled out before the positions are read.
    if (one == nullptr || two == nullptr || !one->get() || !two->get()) {
        engine::Debug::LogError("RopeDrawTutorialController: the couple " + std::to_string(couple.PinOne) + "-" +
                                    std::to_string(couple.PinTwo) + " names a pin that is not given.",
                                this);
        return;
    }
    const engine::Vector3 from = (*one)->transform()->position();
    const engine::Vector3 to = (*two)->transform()->position();
    guidance_.Show(from, to);
    // A sweep still running from an earlier activation is stopped first, or two routines would
    // move the same hand.
    if (handRoutine_.IsRunning()) StopRoutine(handRoutine_);
    handRoutine_ = StartRoutine(guidance_.Sweep(from, to, {}));
}

void RopeDrawTutorialController::DeactivateTutorial(bool flushEvents) {
    if (handRoutine_.IsRunning()) StopRoutine(handRoutine_);
    handRoutine_ = {};
    guidance_.Hide();
    // True discards the callback uncalled; false keeps it, which OnPinConnected relies on to call
    // it afterwards.
    if (flushEvents) onEnded_ = nullptr;
}

void RopeDrawTutorialController::OnPinConnected(RopePin* startPin, RopePin* endPin, engine::Rope* rope) {
    (void)rope;
    // For the couple 2-5, a rope from 5 to 2 ends the tutorial, while a rope from 2 to 3 is
    // ignored and the hand goes on.
    if (startPin == nullptr || endPin == nullptr || !activeSolutionCouple_.Equals(startPin->PinID, endPin->PinID)) return;
    Unlisten();
    DeactivateTutorial(false);
    // Taken out before the call, because the callback may activate the next couple and store a new
    // onEnded_, which clearing the member afterwards would wipe out. For the same reason the
    // listening and the hand are ended above, not after the call.
    std::function<void()> ended = std::exchange(onEnded_, nullptr);
    if (ended) ended();
}

void RopeDrawTutorialController::Unlisten() {
    if (RopeConnectionController* builder = listenedBuilder_.get())
        builder->OnRopeConnectedToBothPins -= PinAction(this, &RopeDrawTutorialController::OnPinConnected);
    listenedBuilder_ = nullptr;
}

void RopeDrawTutorialController::Describe(engine::TypeBuilder<RopeDrawTutorialController>& t) {
    t.Base<engine::Component>()
        .Field<&RopeDrawTutorialController::PointingHand>("PointingHand")
        .Field<&RopeDrawTutorialController::PointingHandKinora>("PointingHandKinora")
        .Field<&RopeDrawTutorialController::PointingHandScaleUpAnimation>("PointingHandScaleUpAnimation")
        .Field<&RopeDrawTutorialController::PointingHandScaleDownAnimation>("PointingHandScaleDownAnimation")
        .Field<&RopeDrawTutorialController::HandAnimationRepeatCooldown>("HandAnimationRepeatCooldown")
        .Field<&RopeDrawTutorialController::HandMoveSpeed>("HandMoveSpeed")
        .Field<&RopeDrawTutorialController::HandOffset>("HandOffset")
        .Field<&RopeDrawTutorialController::RopeHaloTemplate>("RopeHaloTemplate");
}

} // namespace game
