#pragma once
// The result graph's action tasks that need no rope gameplay of their own:
//
//   CalculateReward    GainedCoin := the level's base reward + GainedCoinsFromStars
//   SetStars           hides or reveals the stars of the used panel set
//   CheckForAppReview  asks for the app review once, at level 3
//
// The others: SetUsedPanelSet, CalculateStars, GainCoins, SetBottomButtons,
// each in its own file; RegisterResultTypes registers them all.
//
// Each runs its execute step once when the graph reaches it and ends with
// success there (the star reveal goes on in a routine on the graph owner).
// The level number is the progression blackboard's level count.

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/results/level_coins.h"
#include "game/level_flow/results/result_keys.h"
#include "game/level_flow/results/result_lookups.h"
#include "studio/data/data_assets.h"

namespace game {

class CalculateReward : public engine::ActionTask {
public:
    engine::Ref<kestrun::BlackboardKey> ProgressionBlackboardKey;
    engine::Ref<kestrun::intCVK> LevelCountCVK;
    engine::Ref<velmor::IntIntDictionaryData> LevelCoinDictionary;
    engine::BlackboardParam<int> GainedCoin;
    engine::BlackboardParam<int> GainedCoinsFromStars;

    static void Describe(engine::TypeBuilder<CalculateReward>& t);

protected:
    void OnExecute() override;
};

// Works on the StarsParent and RealStarsParent of the used panel set.
class SetStars : public engine::ActionTask {
public:
    engine::Ref<kestrun::BlackboardKey> SuccessPanelBlackoardKey;
    engine::Ref<SuccessUIElementSetCVK> UsedPanelSetCVK;
    engine::BlackboardParam<bool> StarsDisabled;
    engine::BlackboardParam<int> GainedStars;

    static void Describe(engine::TypeBuilder<SetStars>& t);

protected:
    void OnExecute() override;
};

class CheckForAppReview : public engine::ActionTask {
public:
    engine::Ref<kestrun::BlackboardKey> ProgressionBlackboardKey;
    engine::Ref<kestrun::intCVK> LevelCountCVK;

    bool Requested() const { return review_.Requested(); }

    static void Describe(engine::TypeBuilder<CheckForAppReview>& t);

protected:
    void OnExecute() override;

private:
    AppReviewCheck review_;
};

void RegisterResultTypes();

} // namespace game
