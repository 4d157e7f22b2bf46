#pragma once
// The level graph's drawing task: polls the primary pointer once per frame
// and turns press, hold and release into StartRope, UpdateRope and
// AttachRope on the level's RopeController. It never ends by itself.
//
//   {"class": "GenerateRopes", "fields": {"RopeControllerSceneobject": {"name": "RopeRig"},
//                                         "DrawStartedEvent": "events/DrawStarted"}}
//
// A press while the user interface reports a hovered button starts nothing,
// so a tap on an in-level button never begins a rope.

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"
#include "studio/data/data_assets.h"
#include "studio/events/game_event.h"

namespace game {

class RopeController;

class GenerateRopes : public engine::ActionTask {
public:
    // Unbound or none: the graph owner's own object.
    engine::BlackboardParam<engine::Ref<engine::SceneObject>> RopeControllerSceneobject;
    engine::Ref<velmor::BoolData> HoveringButtonData;
    engine::Ref<velmor::GameEvent> DrawStartedEvent;

    RopeController* ropeController() const;
    bool down() const { return down_; }
    bool drawStarted() const { return drawStarted_; }

    static void Describe(engine::TypeBuilder<GenerateRopes>& t);

protected:
    void OnExecute() override;
    void OnUpdate() override;

private:
    engine::Ref<RopeController> ropeController_;
    bool down_ = false;
    bool drawStarted_ = false;
};

} // namespace game
