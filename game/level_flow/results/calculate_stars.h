#pragma once
// The result graph's grading task: one to three stars for the rope the
// player used against the level's known solutions, and the coins they earn
// (GradeStars, result_grading.h, holds the rules):
//
//   GainedStars := stars; GainedCoinsFromStars := their coins; StarsDisabled := false
//
// The rope controller, the known solutions and the tutorial controller are
// found on the scene objects the gameplay blackboard holds. Which known
// solution the drawn ropes form is the tutorial controller's
// GetUsedSolution; a level without one (it has no tutorial) is graded by
// FindDrawnSolution over the rope controller's ropes, the same test.

#include "engine/core/objects/object.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "studio/data/data_assets.h"

namespace game {

class LevelSolutions;
class RopeController;
class TutorialController;
struct StarInputs;

class CalculateStars : public engine::ActionTask {
public:
    engine::Ref<kestrun::BlackboardKey> GameplayBlackboardKey;
    engine::Ref<kestrun::SceneObjectCVK> TutorialControllerCVK;
    engine::Ref<kestrun::SceneObjectCVK> RopeControllerCVK;
    engine::Ref<kestrun::SceneObjectCVK> LevelSolutionsCVK;
    engine::Ref<kestrun::BlackboardKey> ProgressionBlackboardKey;
    engine::Ref<kestrun::intCVK> LevelCountCVK;
    engine::Ref<velmor::IntIntDictionaryData> LevelStarCoinDictionary;
    engine::BlackboardParam<int> GainedStars;
    engine::BlackboardParam<bool> StarsDisabled;
    engine::BlackboardParam<int> GainedCoinsFromStars;
    engine::BlackboardParam<int> ProgressStartLevel;

    static void Describe(engine::TypeBuilder<CalculateStars>& t);

protected:
    void OnExecute() override;

private:
    // Fills what the level's rope and solutions say; a missing rope
    // controller (logged) leaves no reference, so 1 star.
    void ReadLevel(StarInputs& in);

    // Resolved at each run.
    engine::Ref<TutorialController> tutorialController_;
    engine::Ref<RopeController> ropeController_;
    engine::Ref<LevelSolutions> levelSolutions_;
};

} // namespace game
