#pragma once
// The wrecking-ball level: counts the cubes that reach the level's zone
// from the start of the simulation, shows their share on a world label
// ("%" + whole percent) and raises its completed event once, when the share
// passes the accepted threshold (15 of the default 18 cubes).
//
//   controller->_triggerController = zone;   // the zone's trigger reporter
//   controller->_completedEvent = done;       // a success condition counts it
//
// A cube is counted once by its object, however many of its colliders enter
// and however often; nothing is ever uncounted within the level.

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/physics/collider.h"
#include "engine/ui/text_label_3d.h"
#include "game/rope/special/knotwarden_basic_events_listener.h"
#include "studio/interaction/interaction_controller.h"

namespace game {

class WreckingBallLevelController : public KnotwardenBasicEventsListener {
public:
    engine::Ref<velmor::TriggerController> _triggerController;
    engine::Ref<engine::TextLabel3D> _percText;
    engine::Ref<velmor::GameEvent> _completedEvent;
    int _numberOfCubes = 18;
    float _acceptThreshold = 0.8f;

    int triggerCount() const { return _triggerCount; }
    bool completed() const { return _completed; }

    void OnSimulationStarted(engine::Boxed payload) override;
    void OnLevelSucceed(engine::Boxed payload) override;
    void OnLevelFailed(engine::Boxed payload) override;
    void OnDisable() override;
    void OnCubeEntered(engine::Collider* other);

    static void Describe(engine::TypeBuilder<WreckingBallLevelController>& t);

private:
    std::vector<engine::Ref<engine::SceneObject>> triggered_;
    int _triggerCount = 0;
    bool _completed = false;
};

} // namespace game
