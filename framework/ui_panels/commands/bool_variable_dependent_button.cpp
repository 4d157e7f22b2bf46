/*
 * Ties a button's interactable flag, and if wanted the tint of its images, to a bool variable.
 * Preparation finds the button, records the image colours, subscribes, and then applies the
 * present value through OnVariableChanged, the same method that later changes reach. The recorded
 * colours are the base of every recolouring, and subscribed_ keeps subscribing and unsubscribing
 * paired.
 */
#include "framework/ui_panels/commands/bool_variable_dependent_button.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"

namespace kestrun {

void BoolVariableDependentButton::OnApplicationPrepare(bool wasPrepared) {
    ZidazizApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    if (boolVariableData.IsGlobal()) {
        IVariableBlackboard* global = GlobalBlackboardKeeper::Get(boolVariableData.BlackboardKey.get());
        if (global == nullptr || !boolVariableData.Key || !global->HasKey(*boolVariableData.Key, true)) {
            engine::Debug::Log("Variable do not exist globally, if you are aware of this, ignore this massage");
            return;
        }
    }
    button_ = sceneObject()->GetComponent<engine::Button>();
    if (button_.get() == nullptr) return;
    for (const engine::Ref<engine::Image>& image : images)
        if (const engine::Image* i = image.get()) defaultColors.Insert(i, i->color);
    // Should preparation run again, the earlier subscription is dropped first, so that one change
    // does not call the handler twice.
    Unsubscribe();
    boolVariableData.Get(nullptr);
    boolVariableData.SubscribeVariableValueChanged({this, &BoolVariableDependentButton::OnVariableChanged});
    subscribed_ = true;
    // Applies the value held now, so the button does not wait for the first change to look right.
    OnVariableChanged(boolVariableData.Value());
}

void BoolVariableDependentButton::OnVariableChanged(bool value) {
    engine::Button* b = button_.get();
    if (b == nullptr) return;
    b->interactable = value;
    if (!changeColorOnDisable) return;
    for (const engine::Ref<engine::Image>& image : images) {
        engine::Image* i = image.get();
        const engine::Color* recorded = i == nullptr ? nullptr : defaultColors.Find(i);
        if (recorded == nullptr) continue;
        // Starting from the recorded colour keeps repeated changes from darkening further: with a
        // multiplier of 0.8 a red of 0.5 shows as 0.4 each time, and true brings back 0.5.
        engine::Color color = *recorded;
        if (!value) {
            color.r *= disabledColorMultiplier;
            color.g *= disabledColorMultiplier;
            color.b *= disabledColorMultiplier;
        }
        i->color = color;
    }
}

// The variable outlives the button; the subscription goes with it.
void BoolVariableDependentButton::OnDestroy(bool applicationQuitting) {
    ZidazizApplicationBehaviour::OnDestroy(applicationQuitting);
    Unsubscribe();
}

void BoolVariableDependentButton::Unsubscribe() {
    if (!subscribed_) return;
    // The object and method must be the same pair that OnApplicationPrepare subscribed.
    boolVariableData.UnsubscribeVariableValueChanged({this, &BoolVariableDependentButton::OnVariableChanged});
    subscribed_ = false;
}

void BoolVariableDependentButton::Describe(engine::TypeBuilder<BoolVariableDependentButton>& t) {
    using B = BoolVariableDependentButton;
    t.Base<ZidazizApplicationBehaviour>()
        .Field<&B::boolVariableData>("boolVariableData")
        .Field<&B::changeColorOnDisable>("changeColorOnDisable")
        .Field<&B::images>("images")
        .Field<&B::disabledColorMultiplier>("disabledColorMultiplier");
}

} // namespace kestrun
