/*
 * Reports clicks of the engine button on its own object by writing the shared click variable and
 * raising a signal, with a cooldown between reports. Preparation checks that the variable can be
 * found, looks up the button and binds; enabling and disabling then add and remove the listener.
 * Bind and Unbind share assigned_ as a guard, so repeated calls do not register the listener
 * twice.
 */
#include "game/services/analytics/ui/ui_event_button.h"

#include <memory>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/scene_object.h"
#include "engine/ui/button.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace game {

using B = UIEventButton;

// Only a global field with a key can be missing; other setups return false and let preparation go
// on. A field without a blackboard key, a null board and a key not found on the board all count as
// missing.
bool B::ClickVariableMissingGlobally() const {
    if (!eventVariable.IsGlobal() || !eventVariable.Key) return false;
    kestrun::IVariableBlackboard* board = eventVariable.BlackboardKey
                                              ? kestrun::GlobalBlackboardKeeper::Get(eventVariable.BlackboardKey.get())
                                              : nullptr;
    std::shared_ptr<kestrun::IVariable<UIButtonClickEvent>> found;
    return board == nullptr || !eventVariable.Key->TryGet(board, found);
}

void B::OnApplicationPrepare(bool wasPrepared) {
    ZidazizApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    // The cooldown also runs from preparation: prepared at 10.0 with a cooldown of 0.5, a click at
    // 10.4 is dropped and one at 10.6 is reported.
    lastEventFiredTime_ = engine::Time::time();
    if (ClickVariableMissingGlobally()) {
        engine::Debug::Log("Variable do not exist globally, if you are aware of this, ignore this massage", this);
        return;
    }
    eventVariable.SetOwner(this);
    eventVariable.Get(nullptr, nullptr, false, true);
    if (engine::Button* button = sceneObject()->GetComponent<engine::Button>()) {
        assignedButton_ = button;
        Bind();
    }
}

void B::OnEnable() {
    ZidazizApplicationBehaviour::OnEnable();
    // Does nothing until preparation has stored the button.
    Bind();
}

void B::OnDisable() {
    ZidazizApplicationBehaviour::OnDisable();
    Unbind();
}

void B::OnValidDestroy() {
    ZidazizApplicationBehaviour::OnValidDestroy();
    Unbind();
}

void B::Bind() {
    engine::Button* button = assignedButton_.get();
    if (assigned_ || button == nullptr) return;
    button->onClick.AddListener(this, &B::OnClick);
    assigned_ = true;
}

void B::Unbind() {
    engine::Button* button = assignedButton_.get();
    if (!assigned_ || button == nullptr) return;
    button->onClick.RemoveListener(this, &B::OnClick);
    assigned_ = false;
}

void B::OnClick() {
    const float now = engine::Time::time();
    // Even with a cooldown of 0, a second click at the same time value is dropped, since 0 > 0 is
    // false.
    if (!(now - lastEventFiredTime_ > eventCooldown)) return;
    lastEventFiredTime_ = now;
    // The value must be written before the raise, because HandleUIButtonEvents reads it inside its
    // handler.
    eventVariable.SetValue(UIButtonClickEvent{buttonName});
    if (auto* signal = uiButtonEventSignal.get()) signal->Raise();
}

void B::Describe(engine::TypeBuilder<B>& t) {
    t.Base<kestrun::ZidazizApplicationBehaviour>()
        .Field<&B::buttonName>("buttonName")
        .Field<&B::eventCooldown>("eventCooldown")
        .Field<&B::eventVariable>("eventVariable")
        .Field<&B::uiButtonEventSignal>("uiButtonEventSignal")
        .RuntimeField<&B::lastEventFiredTime_>("lastEventFiredTime")
        .RuntimeField<&B::assigned_>("assigned")
        .RuntimeField<&B::assignedButton_>("assignedButton");
}

} // namespace game
