/*
 * Swaps scenario levels and normal levels in two opposite directions. HideScenarioLevel is a graph
 * task that, after at least one attempt, replaces the current level's scenario scene with its
 * normal one in the level list. SetMissionDictonaryScenarioLevels works on the mission
 * dictionaries instead, putting scenario missions in place of normal ones at chosen positions in
 * each group of four levels. Both rely on the NormalLevelData link from a scenario mission to its
 * normal version.
 */
#include "game/level_flow/variations/scenario_levels.h"

#include <memory>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace game {

namespace {

// The int under key in the global blackboard named by board; 0 (logged) when missing.
int GlobalInt(const kestrun::BlackboardKey* board, const kestrun::intCVK* key, const char* field) {
    kestrun::IVariableBlackboard* blackboard = board != nullptr ? kestrun::GlobalBlackboardKeeper::Get(board) : nullptr;
    std::shared_ptr<kestrun::IVariable<int>> variable;
    // Each step guards the next: the board must exist, the key must be set and found, and the
    // variable must not be null.
    if (blackboard != nullptr && key != nullptr && key->TryGet(blackboard, variable) && variable) return variable->Value();
    engine::Debug::LogError(std::string("HideScenarioLevel: ") + field + " cannot be read from its blackboard; 0 is used.");
    return 0;
}

} // namespace

// --- HideScenarioLevel

void HideScenarioLevel::OnExecute() {
    // The action ends with success whatever HideIfScenario did, so an unreadable value or a
    // missing list does not fail the task.
    HideIfScenario();
    EndAction(true);
}

// Changes only the level list; the mission dictionary keeps its scenario entry.
void HideScenarioLevel::HideIfScenario() {
    const int level = GlobalInt(ProgressionBB.get(), LevelCountCVK.get(), "LevelCountCVK");
    const int attempts = GlobalInt(SessionBB.get(), LevelAttemptCountCVK.get(), "LevelAttemptCountCVK");
    kestrun::IVariableBlackboard* remote = RemoteBB ? kestrun::GlobalBlackboardKeeper::Get(RemoteBB.get()) : nullptr;
    std::shared_ptr<kestrun::IVariable<engine::Ref<velmor::MissionDictionaryData>>> variable;
    if (remote == nullptr || !MissionDictionaryDataCVK || !MissionDictionaryDataCVK->TryGet(remote, variable) || !variable)
        return;
    // An attempt count that could not be read arrives as 0 and ends here too, leaving the scenario
    // level in place.
    if (attempts < 1) return;
    velmor::MissionDictionaryData* missions = variable->Value().get();
    const engine::Ref<velmor::MissionData>* found = missions != nullptr ? missions->Data().Find(level) : nullptr;
    if (found == nullptr) return;
    const auto* mission = dynamic_cast<const KnotwardenMissionData*>(found->get());
    // A mission of another type, a normal level, or a scenario without a linked normal version
    // leaves the list as it is.
    if (mission == nullptr || !mission->IsScenarioLevel || !mission->NormalLevelData) return;
    game::LevelListConfig* list = LevelListConfig.get();
    if (list == nullptr) {
        engine::Debug::LogError("HideScenarioLevel: LevelListConfig is not set.");
        return;
    }
    std::vector<std::string> scenes = list->LevelScenes();
    // Replaces by scene name, at every position where it occurs: Level6, Level7S, Level8 becomes
    // Level6, Level7, Level8 when Level7S links to Level7. Length and order stay the same.
    for (std::string& scene : scenes)
        if (scene == mission->SceneName) scene = mission->NormalLevelData->SceneName;
    list->SetLevelScenes(std::move(scenes));
    engine::Debug::Log("Should change scene to " + mission->NormalLevelData->name());
}

void HideScenarioLevel::Describe(engine::TypeBuilder<HideScenarioLevel>& t) {
    t.Base<engine::ActionTask>()
        .Field<&HideScenarioLevel::ProgressionBB>("ProgressionBB")
        .Field<&HideScenarioLevel::LevelCountCVK>("LevelCountCVK")
        .Field<&HideScenarioLevel::SessionBB>("SessionBB")
        .Field<&HideScenarioLevel::LevelAttemptCountCVK>("LevelAttemptCountCVK")
        .Field<&HideScenarioLevel::RemoteBB>("RemoteBB")
        .Field<&HideScenarioLevel::MissionDictionaryDataCVK>("MissionDictionaryDataCVK")
        .Field<&HideScenarioLevel::LevelListConfig>("LevelListConfig");
}

// --- SetMissionDictonaryScenarioLevels

void SetMissionDictonaryScenarioLevels::SetMissionDictionaries() {
    if (FirstOfFourScenario) PlaceScenarios(*FirstOfFourScenario, 1);
    if (LastOfFourScenario) PlaceScenarios(*LastOfFourScenario, 0);
    // The two passes touch different levels, since no number has both remainders, so their order
    // does not matter.
    if (FirstAndLastFourScenario) {
        PlaceScenarios(*FirstAndLastFourScenario, 1);
        PlaceScenarios(*FirstAndLastFourScenario, 0);
    }
}

// Remainder 1 picks levels 1, 5, 9 and so on, the first of each four; remainder 0 picks 4, 8, 12,
// the last of each four.
void SetMissionDictonaryScenarioLevels::PlaceScenarios(velmor::MissionDictionaryData& dictionary, int remainder) {
    // Iterates over a separate dictionary object, because the loop assigns into dictionary.Data()
    // on the way.
    const velmor::IntMissionDictionary entries = dictionary.Data();
    for (const auto& [level, mission] : entries) {
        if (level % 4 != remainder) continue;
        engine::Debug::Log("WORK OWRK WOR " + std::to_string(level), this);
        for (const auto& scenario : ScenarioMissions) {
            // Matches by object identity, not by scene name. A level that already holds its
            // scenario is normally no scenario's NormalLevelData, so running this again leaves it
            // alone.
            if (!scenario || scenario->NormalLevelData.get() != mission.get()) continue;
            engine::Debug::Log("Found " + scenario->name(), this);
            dictionary.Data()[level] = engine::Ref<velmor::MissionData>(scenario.get());
            // The first matching scenario in ScenarioMissions wins; later ones for the same normal
            // mission are ignored.
            break;
        }
    }
}

void SetMissionDictonaryScenarioLevels::Describe(engine::TypeBuilder<SetMissionDictonaryScenarioLevels>& t) {
    using S = SetMissionDictonaryScenarioLevels;
    t.Base<engine::DataAsset>()
        .Field<&S::ScenarioMissions>("ScenarioMissions")
        .Field<&S::FirstOfFourScenario>("FirstOfFourScenario")
        .Field<&S::LastOfFourScenario>("LastOfFourScenario")
        .Field<&S::FirstAndLastFourScenario>("FirstAndLastFourScenario");
}

} // namespace game
