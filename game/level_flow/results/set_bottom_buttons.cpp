/*
 * Each run drops the click listener left by an earlier run, adds one to the next-level button of
 * the used panel set and ends at once, so the click arrives after the task has finished. The bound
 * button is remembered apart from the set, so the listener comes off the right button even when
 * the used set has changed since.
 */
#include "game/level_flow/results/set_bottom_buttons.h"

#include "engine/animation/animator.h"
#include "engine/core/diagnostics/debug.h"
#include "game/level_flow/results/level_coins.h"
#include "game/level_flow/results/result_lookups.h"

namespace game {

SetBottomButtons::~SetBottomButtons() { Unbind(); }

void SetBottomButtons::Unbind() {
    if (engine::Button* button = boundButton_.get()) button->onClick.RemoveListener(this, &SetBottomButtons::OnNextButton);
    boundButton_ = nullptr;
}

void SetBottomButtons::OnExecute() {
    SuccessUIElementSet* set =
        SetOf(ReadGlobal(SuccessPanelBBKey.get(), UsedPanelSetCVK.get(), "SetBottomButtons", "UsedPanelSetCVK"));
    // Comes before the set is checked, so a run that finds no set or no button leaves nothing
    // bound from the run before.
    Unbind();
    if (set != nullptr && set->NextLevelButton) {
        set->NextLevelButton->onClick.AddListener(this, &SetBottomButtons::OnNextButton);
        boundButton_ = set->NextLevelButton;
    } else if (set != nullptr) {
        engine::Debug::LogError("SetBottomButtons: the used panel set has no NextLevelButton.", set);
    }
    // Either unlock is enough, and the trigger is set once even when both are true.
    if (set != nullptr && set->DynamicUIObjects && (EquipmentUnlocked.Value() || MapStageUnlocked.Value()))
        set->DynamicUIObjects->SetTrigger(kUnlockTrigger);
    EndAction(true);
}

void SetBottomButtons::OnNextButton() {
    NextLevelClick([this] {
        if (NextLevelSignal) NextLevelSignal->Raise();
        else engine::Debug::LogError("SetBottomButtons: no NextLevelSignal to raise; the next level is not asked for.");
    });
}

void SetBottomButtons::Describe(engine::TypeBuilder<SetBottomButtons>& t) {
    using S = SetBottomButtons;
    t.Base<engine::ActionTask>()
        .Field<&S::SuccessPanelBBKey>("SuccessPanelBBKey")
        .Field<&S::UsedPanelSetCVK>("UsedPanelSetCVK")
        .Field<&S::EquipmentUnlocked>("EquipmentUnlocked")
        .Field<&S::MapStageUnlocked>("MapStageUnlocked")
        .Field<&S::NextLevelSignal>("NextLevelSignal");
}

} // namespace game
