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

    engine::Ref<engine::Animator> _toggleAnimator;
    engine::Ref<engine::Toggle> _toggle;
    std::string _activeStateName = "ToggleActive";
    std::string _inactiveStateName = "ToggleInactive";
    std::string _activeTriggerName = "DoActive";
    std::string _inactiveTriggerName = "DoInactive";
};

} // namespace kestrun
