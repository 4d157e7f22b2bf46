/*
 * Runs three of the result graph's tasks and registers the node classes of all seven. Each execute
 * step reads its inputs, leaves the rule to a helper such as BaseReward, StarReveal or
 * AppReviewCheck, and ends with success on every path, so unreadable content does not hold up the
 * graph. CalculateReward adds GainedCoinsFromStars as it stands, so that value has to be filled
 * before the task runs.
 */
#include "game/level_flow/results/result_tasks.h"

#include <memory>

#include "engine/core/diagnostics/debug.h"
#include "engine/graph/flow_node.h"
#include "engine/core/types/type_registry.h"
#include "engine/graph/node_class_registry.h"
#include "game/level_flow/results/calculate_stars.h"
#include "game/level_flow/results/gain_coins.h"
#include "game/level_flow/results/result_grading.h"
#include "game/level_flow/results/set_bottom_buttons.h"
#include "game/level_flow/results/set_used_panel_set.h"
#include "game/level_flow/results/star_reveal.h"

namespace game {

// --- CalculateReward

void CalculateReward::OnExecute() {
    const int level = ReadLevelNumber(ProgressionBlackboardKey.get(), LevelCountCVK.get(), "CalculateReward");
    // A missing table pays 1, the same as an empty one; with 8 star coins the level then gives 9.
    const int reward = LevelCoinDictionary ? BaseReward(LevelCoinDictionary->Data(), level) : 1;
    GainedCoin.SetValue(reward + GainedCoinsFromStars.Value());
    EndAction(true);
}

// The field texts are the names authored content uses, so they must stay in step with that content
// even when a member is renamed.
void CalculateReward::Describe(engine::TypeBuilder<CalculateReward>& t) {
    t.Base<engine::ActionTask>()
        .Field<&CalculateReward::ProgressionBlackboardKey>("ProgressionBlackboardKey")
        .Field<&CalculateReward::LevelCountCVK>("LevelCountCVK")
        .Field<&CalculateReward::LevelCoinDictionary>("LevelCoinDictionary")
        .Field<&CalculateReward::GainedCoin>("GainedCoin")
        .Field<&CalculateReward::GainedCoinsFromStars>("GainedCoinsFromStars");
}

// --- SetStars

void SetStars::OnExecute() {
    const SuccessUIElementSet* set =
        SetOf(ReadGlobal(SuccessPanelBlackoardKey.get(), UsedPanelSetCVK.get(), "SetStars", "UsedPanelSetCVK"));
    engine::SceneObject* stars = set != nullptr ? set->StarsParent.get() : nullptr;
    engine::SceneObject* realStars = set != nullptr ? set->RealStarsParent.get() : nullptr;
    // Disabled stars hide StarsParent only; RealStarsParent is left as it is and no reveal starts.
    if (StarsDisabled.Value()) {
        if (stars != nullptr) stars->SetActive(false);
        EndAction(true);
        return;
    }
    if (stars != nullptr) stars->SetActive(true);
    // Shared because the reveal outlives this call. The star count is read through the task
    // whenever the reveal asks for it, not copied here, so the task must still exist then.
    auto reveal = std::make_shared<StarReveal>(realStars, [this] { return GainedStars.Value(); });
    if (owner() == nullptr && realStars != nullptr) {
        // No owner runs the reveal: the stars are shown without it, not left hidden.
        engine::Debug::LogError("SetStars: the graph has no owner to run the star reveal on; the stars are shown at once");
        reveal->ShowAtOnce();
    } else {
        // The routine's copy of the pointer keeps the reveal alive until Step returns true, which
        // ends the routine.
        StartRoutine([reveal] { return reveal->Step() ? engine::RoutineStep::Done : engine::RoutineStep::Continue; });
    }
    // Reached right after the routine is started, so the graph moves on while the stars are still
    // being revealed.
    EndAction(true);
}

void SetStars::Describe(engine::TypeBuilder<SetStars>& t) {
    t.Base<engine::ActionTask>()
        .Field<&SetStars::SuccessPanelBlackoardKey>("SuccessPanelBlackoardKey")
        .Field<&SetStars::UsedPanelSetCVK>("UsedPanelSetCVK")
        .Field<&SetStars::StarsDisabled>("StarsDisabled")
        .Field<&SetStars::GainedStars>("GainedStars");
}

// --- CheckForAppReview

void CheckForAppReview::OnExecute() {
    // The result is dropped because the task succeeds either way. An unreadable level counts as 1
    // and asks for nothing, and as review_ belongs to the task, running it again at level 3 does
    // not ask twice.
    review_.Check(ReadLevelNumber(ProgressionBlackboardKey.get(), LevelCountCVK.get(), "CheckForAppReview"));
    EndAction(true);
}

void CheckForAppReview::Describe(engine::TypeBuilder<CheckForAppReview>& t) {
    t.Base<engine::ActionTask>()
        .Field<&CheckForAppReview::ProgressionBlackboardKey>("ProgressionBlackboardKey")
        .Field<&CheckForAppReview::LevelCountCVK>("LevelCountCVK");
}

void RegisterResultTypes() {
    RegisterResultKeys();
    engine::RegisterType<SuccessUIElementSet>();
    // The text is the class name a graph's content gives for the node, so it has to match that
    // content exactly.
    engine::NodeClassRegistry::Register<SetUsedPanelSet>("SetUsedPanelSet");
    engine::NodeClassRegistry::Register<CalculateStars>("CalculateStars");
    engine::NodeClassRegistry::Register<CalculateReward>("CalculateReward");
    engine::NodeClassRegistry::Register<SetStars>("SetStars");
    engine::NodeClassRegistry::Register<GainCoins>("GainCoins");
    engine::NodeClassRegistry::Register<SetBottomButtons>("SetBottomButtons");
    engine::NodeClassRegistry::Register<CheckForAppReview>("CheckForAppReview");
}

} // namespace game
