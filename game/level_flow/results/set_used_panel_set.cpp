/*
 * Reads the level number and up to three panel sets from global variables, lets ChoosePanelSet
 * pick one, publishes the pick in the used-set variable and leaves only that set active. The
 * choice is a free function of plain values, so it touches neither blackboards nor scene objects.
 * The task ends within the same call, so tasks that read the used set must run after it.
 */
#include "game/level_flow/results/set_used_panel_set.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "game/level_flow/results/result_lookups.h"
#include "game/level_flow/results/result_services.h"

namespace game {

namespace {
constexpr const char* kTask = "SetUsedPanelSet";

void Show(SuccessUIElementSet* set, bool shown) {
    if (set != nullptr) set->sceneObject()->SetActive(shown);
}

// An alternative set whose key is not set does not exist; one whose key names no variable is a content error.
SuccessUIElementSet* Alternative(const kestrun::BlackboardKey* board, const SuccessUIElementSetCVK* key,
                                 const char* field) {
    return key != nullptr ? SetOf(ReadGlobal(board, key, kTask, field)) : nullptr;
}
} // namespace

SuccessUIElementSet* ChoosePanelSet(int level, int progressStartLevel, int remoteSelection,
                                    SuccessUIElementSet* defaultSet, SuccessUIElementSet* set1,
                                    SuccessUIElementSet* set2) {
    // The start level itself still counts as early: with progressStartLevel 5, level 5 gets the
    // default set and level 6 is the first to consider the alternatives.
    if (level <= progressStartLevel) return defaultSet;
    // With both alternatives present, selection 0 falls through to set 1, and 1, 2 or -1 all give
    // set 2.
    if (set2 != nullptr && (remoteSelection != 0 || set1 == nullptr)) return set2;
    // With neither alternative the level would end on no panel, without a next button.
    return set1 != nullptr ? set1 : defaultSet;
}

int SetUsedPanelSet::RemoteSelection() const {
    if (!SelectedUISetCVK) return 0;
    IntVariable selection = ReadGlobal(RemoteBBKey.get(), SelectedUISetCVK.get(), kTask, "SelectedUISetCVK");
    // A variable that cannot be read counts as 0, the same as an unset key, so set 1 is preferred
    // when it exists.
    return selection ? selection->Value() : 0;
}

void SetUsedPanelSet::OnExecute() {
    const int level = ReadLevelNumber(ProgressionBBKey.get(), LevelCountCVK.get(), kTask);
    const kestrun::BlackboardKey* board = SuccessPanelBBKey.get();
    PanelSetVariable used = ReadGlobal(board, UsedUISetCVK.get(), kTask, "UsedUISetCVK");
    SuccessUIElementSet* defaultSet = SetOf(ReadGlobal(board, Set_DefaultCVK.get(), kTask, "Set_DefaultCVK"));
    SuccessUIElementSet* set1 = Alternative(board, Set_1CVK.get(), "Set_1CVK");
    SuccessUIElementSet* set2 = Alternative(board, Set_2CVK.get(), "Set_2CVK");
    if (defaultSet == nullptr) engine::Debug::LogError("SetUsedPanelSet: the success panel has no default set.");

    if (IResultAds* ads = ResultServices::Ads()) ads->OpenNativeAd();
    // All three are hidden before one is shown, so no set stays visible beside the chosen one.
    // Hiding afterwards could switch the chosen set off again.
    Show(defaultSet, false);
    Show(set1, false);
    Show(set2, false);

    SuccessUIElementSet* chosen =
        ChoosePanelSet(level, ProgressStartLevel.Value(), RemoteSelection(), defaultSet, set1, set2);
    // Written even when the choice is null, so later tasks do not read the set of an earlier
    // level.
    if (used) used->SetValue(engine::Ref<SuccessUIElementSet>(chosen));
    engine::Debug::Log("Used UI Set : " + (chosen != nullptr ? chosen->sceneObject()->name() : std::string("none")));
    Show(chosen, true);
    EndAction(true);
}

void SetUsedPanelSet::Describe(engine::TypeBuilder<SetUsedPanelSet>& t) {
    using S = SetUsedPanelSet;
    t.Base<engine::ActionTask>()
        .Field<&S::SuccessPanelBBKey>("SuccessPanelBBKey")
        .Field<&S::Set_DefaultCVK>("Set_DefaultCVK")
        .Field<&S::Set_1CVK>("Set_1CVK")
        .Field<&S::Set_2CVK>("Set_2CVK")
        .Field<&S::UsedUISetCVK>("UsedUISetCVK")
        .Field<&S::RemoteBBKey>("RemoteBBKey")
        .Field<&S::SelectedUISetCVK>("SelectedUISetCVK")
        .Field<&S::ProgressionBBKey>("ProgressionBBKey")
        .Field<&S::LevelCountCVK>("LevelCountCVK")
        .Field<&S::ProgressStartLevel>("ProgressStartLevel");
}

} // namespace game
