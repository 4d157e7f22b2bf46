#include "game/level_flow/results/result_tasks.h"

#include <memory>

#include "engine/core/debug.h"
#include "engine/graph/flow_node.h"
#include "engine/graph/node_class_registry.h"
#include "framework/fields/var_field.h"
#include "game/level_flow/results/result_grading.h"
#include "game/level_flow/results/star_reveal.h"

namespace game {

int ReadLevelNumber(const kestrun::BlackboardKey* board, kestrun::intCVK* key, const char* task) {
    kestrun::VarField<kestrun::intCVK> level{kestrun::VariableFieldOptions::Global};
    level.Key = key;
    level.BlackboardKey = const_cast<kestrun::BlackboardKey*>(board);
    if (key == nullptr || board == nullptr || level.GetGlobal() == nullptr) {
        engine::Debug::LogError(std::string(task) + ": the level count cannot be read; level 1 is used.");
        return 1;
    }
    return level.Value();
}

// --- CalculateReward

void CalculateReward::OnExecute() {
    const int level = ReadLevelNumber(ProgressionBlackboardKey.get(), LevelCountCVK.get(), "CalculateReward");
    const int reward = LevelCoinDictionary ? BaseReward(LevelCoinDictionary->Data(), level) : 1;
    GainedCoin.SetValue(reward + GainedCoinsFromStars.Value());
    EndAction(true);
}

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
    engine::SceneObject* stars = StarsParent.Value().get();
    if (StarsDisabled.Value()) {
        if (stars != nullptr) stars->SetActive(false);
        EndAction(true);
        return;
    }
    if (stars != nullptr) stars->SetActive(true);
    auto reveal = std::make_shared<StarReveal>(RealStarsParent.Value().get(), [this] { return GainedStars.Value(); });
    StartRoutine([reveal] { return reveal->Step() ? engine::RoutineStep::Done : engine::RoutineStep::Continue; });
    EndAction(true);
}

void SetStars::Describe(engine::TypeBuilder<SetStars>& t) {
    t.Base<engine::ActionTask>()
        .Field<&SetStars::StarsParent>("StarsParent")
        .Field<&SetStars::RealStarsParent>("RealStarsParent")
        .Field<&SetStars::StarsDisabled>("StarsDisabled")
        .Field<&SetStars::GainedStars>("GainedStars");
}

// --- CheckForAppReview

void CheckForAppReview::OnExecute() {
    review_.Check(ReadLevelNumber(ProgressionBlackboardKey.get(), LevelCountCVK.get(), "CheckForAppReview"));
    EndAction(true);
}

void CheckForAppReview::Describe(engine::TypeBuilder<CheckForAppReview>& t) {
    t.Base<engine::ActionTask>()
        .Field<&CheckForAppReview::ProgressionBlackboardKey>("ProgressionBlackboardKey")
        .Field<&CheckForAppReview::LevelCountCVK>("LevelCountCVK");
}

void RegisterResultTypes() {
    engine::NodeClassRegistry::Register<CalculateReward>("CalculateReward");
    engine::NodeClassRegistry::Register<SetStars>("SetStars");
    engine::NodeClassRegistry::Register<CheckForAppReview>("CheckForAppReview");
}

} // namespace game
