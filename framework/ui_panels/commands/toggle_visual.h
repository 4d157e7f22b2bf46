#pragma once
// Drives an animator from a toggle: at the first frame it plays the state
// matching the toggle, then sets the matching trigger on each change (the
// toggle's current value is read, not the event's argument).

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/toggle.h"

namespace kestrun {

class ToggleVisual : public engine::Component {
public:
    void Configure(engine::Animator* animator, engine::Toggle* toggle);

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<ToggleVisual>& t);

private:
    void OnValueChanged(bool on);

    engine::Ref<engine::Animator> toggleAnimator_;
    engine::Ref<engine::Toggle> toggle_;
    std::string activeStateName_ = "ToggleActive";
    std::string inactiveStateName_ = "ToggleInactive";
    std::string activeTriggerName_ = "DoActive";
    std::string inactiveTriggerName_ = "DoInactive";
};

} // namespace kestrun
