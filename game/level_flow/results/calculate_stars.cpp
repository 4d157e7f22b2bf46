#include "game/level_flow/results/calculate_stars.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "game/level_flow/results/result_grading.h"
#include "game/level_flow/results/result_lookups.h"
#include "game/level_flow/tutorials/tutorial_controller.h"
#include "game/rope/drawing/level_solutions.h"
#include "game/rope/drawing/rope_controller.h"

namespace game {

namespace {
constexpr const char* kTask = "CalculateStars";

template <class C>
C* ComponentOn(const kestrun::BlackboardKey* board, const kestrun::SceneObjectCVK* key, const char* field,
               const char* component) {
    SceneObjectVariable variable = ReadGlobal(board, key, kTask, field);
    engine::SceneObject* holder = variable ? variable->Value().get() : nullptr;
    C* found = holder != nullptr ? holder->GetComponent<C>() : nullptr;
    if (variable && found == nullptr)
        engine::Debug::LogError(std::string(kTask) + ": the object of " + field + " carries no " + component + ".");
    return found;
}

float SolutionLength(const LevelSolution& solution, const PinDictionary& pins) {
    float length = 0.0f;
    for (const SolutionCouple& couple : solution.SolutionCouples) length += couple.GetCoupleLength(pins);
    return length;
}

// A level without known solutions carries no tutorial controller: an unset
// key or an empty object is no error.
TutorialController* TutorialOf(const kestrun::BlackboardKey* board, const kestrun::SceneObjectCVK* key) {
    if (key == nullptr) return nullptr;
    SceneObjectVariable variable = ReadGlobal(board, key, kTask, "TutorialControllerCVK");
    engine::SceneObject* holder = variable ? variable->Value().get() : nullptr;
    return holder != nullptr ? holder->GetComponent<TutorialController>() : nullptr;
}
} // namespace

void CalculateStars::ReadLevel(StarInputs& in) {
    const kestrun::BlackboardKey* board = GameplayBlackboardKey.get();
    tutorialController_ = TutorialOf(board, TutorialControllerCVK.get());
    ropeController_ = ComponentOn<RopeController>(board, RopeControllerCVK.get(), "RopeControllerCVK", "RopeController");
    levelSolutions_ = ComponentOn<LevelSolutions>(board, LevelSolutionsCVK.get(), "LevelSolutionsCVK", "LevelSolutions");
    const RopeController* rope = ropeController_.get();
    const LevelSolutions* solutions = levelSolutions_.get();
    if (rope == nullptr) return;
    in.extraRopeGained = rope->ExtraRopeGained();
    in.maxRopeLength = rope->MaxRopeLength;
    in.remainingRopeLength = rope->RemainingRopeLength();
    if (TutorialController* tutorial = tutorialController_.get()) in.usedSolution = tutorial->GetUsedSolution();
    else if (solutions != nullptr) in.usedSolution = FindDrawnSolution(*solutions, rope->Ropes());
    if (solutions == nullptr) return;
    for (const LevelSolution& solution : solutions->Solutions)
        in.solutionLengths.push_back(SolutionLength(solution, solutions->PinsDictionary()));
}

void CalculateStars::OnExecute() {
    StarInputs in;
    in.level = ReadLevelNumber(ProgressionBlackboardKey.get(), LevelCountCVK.get(), kTask);
    in.progressStartLevel = ProgressStartLevel.Value();
    StarsDisabled.SetValue(false);
    int starCoinValue = 0;
    if (in.level > in.progressStartLevel) {
        starCoinValue = LevelStarCoinDictionary ? StarCoinValue(LevelStarCoinDictionary->Data(), in.level) : 1;
        ReadLevel(in);
    }
    const StarGrade grade = GradeStars(in, starCoinValue);
    GainedStars.SetValue(grade.stars);
    GainedCoinsFromStars.SetValue(grade.coinsFromStars);
    EndAction(true);
}

void CalculateStars::Describe(engine::TypeBuilder<CalculateStars>& t) {
    using S = CalculateStars;
    t.Base<engine::ActionTask>()
        .Field<&S::GameplayBlackboardKey>("GameplayBlackboardKey")
        .Field<&S::TutorialControllerCVK>("TutorialControllerCVK")
        .Field<&S::RopeControllerCVK>("RopeControllerCVK")
        .Field<&S::LevelSolutionsCVK>("LevelSolutionsCVK")
        .Field<&S::ProgressionBlackboardKey>("ProgressionBlackboardKey")
        .Field<&S::LevelCountCVK>("LevelCountCVK")
        .Field<&S::LevelStarCoinDictionary>("LevelStarCoinDictionary")
        .Field<&S::GainedStars>("GainedStars")
        .Field<&S::StarsDisabled>("StarsDisabled")
        .Field<&S::GainedCoinsFromStars>("GainedCoinsFromStars")
        .Field<&S::ProgressStartLevel>("ProgressStartLevel");
}

} // namespace game
