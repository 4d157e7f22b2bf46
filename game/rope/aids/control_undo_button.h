#pragma once
// The undo button's task: removes the last connected rope and gives its
// length back; the button shows while there is a rope to undo.
//
//   {"class": "ControlUndoButton", "fields": {"RopeControllerSceneobject": {"name": "RopeRig"},
//     "GameplayPanelBBKey": "keys/GameplayPanel", "UndoButtonCVK": "keys/UndoButton"}}
//
// The button object comes from the gameplay panel's global blackboard; its
// Button component takes the presses.

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/engine_keys.h"

namespace engine {
class Button;
class Rope;
} // namespace engine

namespace game {

class RopeController;
class RopePin;

class ControlUndoButton : public engine::ActionTask {
public:
    engine::BlackboardParam<engine::Ref<engine::SceneObject>> RopeControllerSceneobject;
    engine::Ref<kestrun::BlackboardKey> GameplayPanelBBKey;
    engine::Ref<kestrun::SceneObjectCVK> UndoButtonCVK;

    ~ControlUndoButton() override;

    void OnRopeConnected(RopePin* startPin, RopePin* endPin, engine::Rope* rope);
    void OnUndoButton();

    RopeController* ropeController() const;
    engine::SceneObject* undoButton() const { return undoButton_.get(); }
    bool undoButtonActive() const { return undoButtonActive_; }

    static void Describe(engine::TypeBuilder<ControlUndoButton>& t);

protected:
    void OnExecute() override;
    void OnStop() override;

private:
    void ShowButton(bool shown);
    void Unlisten();

    engine::Ref<RopeController> ropeController_;
    engine::Ref<engine::SceneObject> undoButton_;
    engine::Ref<engine::Button> listenedButton_;
    engine::Ref<RopeController> listenedController_;
    bool undoButtonActive_ = false;
};

} // namespace game
