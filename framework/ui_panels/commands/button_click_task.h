#pragma once
// The graph task that waits for a button click: it takes the button from
// its parameter, else from a global variable (the button, or the scene
// object carrying one), else the one it used last; on the click it sends
// the named graph event (none for an empty name) and ends with success.

#include <string>

#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"
#include "engine/ui/button.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {

class ButtonClick : public engine::ActionTask {
public:
    ~ButtonClick() override;

    engine::BlackboardParam<engine::Ref<engine::Button>> Button;
    engine::BlackboardParam<std::string> OnClickEvent;
    engine::Ref<kestrun::BlackboardKey> BlackboardKey;
    engine::Ref<SceneObjectCVK> ButtonSceneobjectCVK;
    engine::Ref<kestrun::ButtonCVK> ButtonCVK;

    engine::Button* button() const { return button_.get(); }

    static void Describe(engine::TypeBuilder<ButtonClick>& t);

protected:
    void OnExecute() override;
    void OnStop() override;

private:
    engine::Button* ChooseButton() const;
    void OnClick();
    void StopListening();

    engine::Ref<engine::Button> button_;
};

} // namespace kestrun
