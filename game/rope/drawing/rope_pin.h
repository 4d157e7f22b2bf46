#pragma once
// A pin of a level: ropes start and end on it. It knows which pins it is
// joined to (by PinID, the id the level's known solutions use) and, when
// the game mode starts, pops its scale part in and out.
//
//   pin->OnConnected(5);                 // a rope joined it to pin 5
//   pin->ConnectedPins;                  // {5}
//
// At first-frame start the pin shows the colour variant of the level's
// environment colour (game/rope/look/pin_color_variant.h).

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/types/inspector_event.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/tween/ease.h"
#include "framework/foundation/events/event_signal_container.h"
#include "studio/data/data_assets.h"

namespace game {

class RopePin : public engine::Component {
public:
    int PinID = 0;
    velmor::BasicColorSceneObjectDictionary PinColorDictionary;
    std::vector<int> ConnectedPins;
    bool ScaleAnimationOnGameStart = false;
    engine::Ref<engine::Transform> ScalePart;
    bool DynamicScalePart = false;
    engine::Ref<kestrun::EventSignalContainer<>> GameStartedEvent;
    float Delay = 1.0f;
    engine::Vector3 ScaleMultiplier{1.25f, 1.25f, 1.25f};
    float ScaleInDuration = 0.6f;
    engine::Ease ScaleInEase = engine::Ease::OutSine;
    float ScaleOutDuration = 0.4f;
    engine::Ease ScaleOutEase = engine::Ease::InSine;

    virtual void OnConnected(int connectedPinId);
    void OnGameModeStarted();

    void Awake() override;
    void Start() override;
    void OnDestroy(bool applicationQuitting) override;
    void OnJointBreak(float breakForce) override;

    static void Describe(engine::TypeBuilder<RopePin>& t);

private:
    bool listening_ = false;
};

// A pin whose connections also run an event authored in the scene.
class EngineEventRopePin : public RopePin {
public:
    engine::InspectorEvent<> _onPinConnectedEvent;

    void OnConnected(int connectedPinId) override;

    static void Describe(engine::TypeBuilder<EngineEventRopePin>& t);
};

} // namespace game
