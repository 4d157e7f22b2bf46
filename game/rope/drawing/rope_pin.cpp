/*
 * Runs a pin's part in the level: it shows its colour variant, records the pins it gets joined to
 * and plays one grow-and-shrink animation when the game mode starts. Start registers for that
 * signal, and the registration comes off either when the animation begins or in OnDestroy, with
 * listening_ telling whether it is still in place.
 */
#include "game/rope/drawing/rope_pin.h"

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/rope/look/pin_color_variant.h"

namespace game {

void RopePin::Awake() { engine::Tweens::Init(); }

void RopePin::Start() {
    ShowPinColorVariant(*this);
    // The flag is read once, here: switching ScaleAnimationOnGameStart on after Start registers
    // nothing.
    if (ScaleAnimationOnGameStart && GameStartedEvent.get() != nullptr) {
        GameStartedEvent->Register(kestrun::Action<>(this, &RopePin::OnGameModeStarted));
        listening_ = true;
    }
}

void RopePin::OnGameModeStarted() {
    engine::Transform* part = ScalePart.get();
    // Without a scale part the registration and listening_ stay as they are, and OnDestroy takes
    // the listener off.
    if (part == nullptr) return;
    // Unregistering before the tween makes the animation a one-time one. A second signal during
    // the tween would otherwise take the half-grown scale as the original.
    if (auto* event = GameStartedEvent.get()) event->Unregister(kestrun::Action<>(this, &RopePin::OnGameModeStarted));
    listening_ = false;
    const engine::Vector3 original = part->localScale();
    const engine::Vector3 grown{original.x * ScaleMultiplier.x, original.y * ScaleMultiplier.y,
                                original.z * ScaleMultiplier.z};
    // The completion callback captures copies and not the pin, so it does not depend on the pin
    // still existing; the Ref lets it notice a scale part destroyed in the meantime.
    engine::Ref<engine::Transform> target(part);
    const float outDuration = ScaleOutDuration;
    const engine::Ease outEase = ScaleOutEase;
    // With the default settings a part at scale 2 waits 1 s, grows to 2.5 in 0.6 s and returns to
    // 2 in 0.4 s, ending 2 s after the signal.
    engine::Tweens::Scale(part, grown, ScaleInDuration)
        .SetDelay(Delay)
        .SetEase(ScaleInEase)
        .OnComplete([target, original, outDuration, outEase] {
            if (engine::Transform* t = target.get()) engine::Tweens::Scale(t, original, outDuration).SetEase(outEase);
        });
}

// Ids are appended unchecked, so joining the same pin twice lists it twice.
void RopePin::OnConnected(int connectedPinId) { ConnectedPins.push_back(connectedPinId); }

// The event asset outlives the level: a destroyed pin must not stay on it.
void RopePin::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (!listening_) return;
    if (auto* event = GameStartedEvent.get()) event->Unregister(kestrun::Action<>(this, &RopePin::OnGameModeStarted));
    listening_ = false;
}

void RopePin::OnJointBreak(float breakForce) {
    (void)breakForce;
    // Once its joint breaks, the pin stops colliding, whatever the force was; the object itself
    // stays.
    if (auto* collider = sceneObject()->GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

void RopePin::Describe(engine::TypeBuilder<RopePin>& t) {
    t.Base<engine::Component>()
        .Field<&RopePin::PinID>("PinID")
        .Field<&RopePin::PinColorDictionary>("PinColorDictionary")
        .Field<&RopePin::ConnectedPins>("ConnectedPins")
        .Field<&RopePin::ScaleAnimationOnGameStart>("ScaleAnimationOnGameStart")
        .Field<&RopePin::ScalePart>("ScalePart")
        .Field<&RopePin::DynamicScalePart>("DynamicScalePart")
        .Field<&RopePin::GameStartedEvent>("GameStartedEvent")
        .Field<&RopePin::Delay>("Delay")
        .Field<&RopePin::ScaleMultiplier>("ScaleMultiplier")
        .Field<&RopePin::ScaleInDuration>("ScaleInDuration")
        .Field<&RopePin::ScaleInEase>("ScaleInEase")
        .Field<&RopePin::ScaleOutDuration>("ScaleOutDuration")
        .Field<&RopePin::ScaleOutEase>("ScaleOutEase");
}

void EngineEventRopePin::OnConnected(int connectedPinId) {
    // The base call comes first so that ConnectedPins already holds the new id when the authored
    // event runs.
    RopePin::OnConnected(connectedPinId);
    _onPinConnectedEvent.Invoke();
}

void EngineEventRopePin::Describe(engine::TypeBuilder<EngineEventRopePin>& t) {
    t.Base<RopePin>().Field<&EngineEventRopePin::_onPinConnectedEvent>("_onPinConnectedEvent");
}

} // namespace game
