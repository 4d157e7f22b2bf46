#pragma once
// The result graph's bottom-button task over the used panel set: the
// next-level button raises NextLevelSignal (after the interstitial and the
// statistic of NextLevelClick, level_coins.h), and an unlock found by the
// world map or the store plays the set's "EquipmentUnlocked" trigger.
//
//   {"class": "SetBottomButtons", "fields": {"NextLevelSignal": "signals/NextLevel",
//    "EquipmentUnlocked": {"name": "EquipmentUnlocked"}, ...}}
//
// The click is bound once however often the task runs on a panel that
// outlives it, and unbound when the task goes: one click, one next level.

#include "engine/core/objects/object.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"
#include "engine/ui/button.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/foundation/events/event_signal_container.h"
#include "game/level_flow/results/result_keys.h"

namespace game {

class SetBottomButtons : public engine::ActionTask {
public:
    static constexpr const char* kUnlockTrigger = "EquipmentUnlocked";

    engine::Ref<kestrun::BlackboardKey> SuccessPanelBBKey;
    engine::Ref<SuccessUIElementSetCVK> UsedPanelSetCVK;
    engine::BlackboardParam<bool> EquipmentUnlocked;
    engine::BlackboardParam<bool> MapStageUnlocked;
    engine::Ref<kestrun::EventSignalContainer<>> NextLevelSignal;

    SetBottomButtons() = default;
    ~SetBottomButtons() override;

    // The next-level button's click.
    void OnNextButton();

    static void Describe(engine::TypeBuilder<SetBottomButtons>& t);

protected:
    void OnExecute() override;

private:
    void Unbind();

    engine::Ref<engine::Button> boundButton_;
};

} // namespace game
