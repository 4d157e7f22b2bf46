#pragma once
// The level graph's tasks that decide, when an attempt begins, which
// tutorial the level shows:
//
//   CheckForTutorial        the full tutorial of a tutorial level, else the
//                           single tutorial after enough retries
//   CheckForDarkenTutorial  the darkened tutorial after enough retries
//
// Each counts the retries of the same level on its own task object (the
// count lives as long as the graph instance), executes once and ends with
// success. The retry thresholds come from the active missions
// (TutorialMissions).

#include "engine/core/objects/object.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "studio/data/data_assets.h"
#include "studio/events/game_event.h"

namespace game {

// Counts the attempts of one level: the same level again is a retry, another
// level starts over.
struct RetryCounter {
    int failCount = 0;
    int previousLevel = -1;

    // True when the level differs from the last one counted.
    bool Count(int level);
};

class CheckForTutorial : public engine::ActionTask {
public:
    static constexpr const char* kExtraTutorialTag = "ExtraTutorial";

    engine::Ref<velmor::GameEvent> HasTutorialEvent;
    engine::Ref<velmor::GameEvent> ShowSingleTutorialEvent;
    engine::Ref<velmor::GameEvent> TutorialCompletedEvent;
    engine::Ref<velmor::GameEvent> DrawStartedEvent;
    engine::Ref<velmor::GameEvent> HaloButtonDecidedEvent;
    engine::Ref<kestrun::BlackboardKey> ProgressionBlackboard;
    engine::Ref<kestrun::intCVK> LevelCountCVK;
    engine::Ref<velmor::IntListData> TutorialLevelList;
    // The active missions' blackboard and key; read through TutorialMissions.
    engine::Ref<kestrun::BlackboardKey> RemoteDataBB;
    engine::Ref<engine::DataAsset> ActiveMissionDictionaryData;
    engine::BlackboardParam<bool> HasTutorial;
    engine::Ref<kestrun::BlackboardKey> GameplayBlackboard;
    engine::Ref<kestrun::ButtonCVK> IngameSolveButtonCVK;
    // Authored; not used.
    engine::Ref<kestrun::ButtonCVK> SimulationButtonCVK;

    ~CheckForTutorial() override;

    int failCount() const { return retries_.failCount; }
    int previousLevel() const { return retries_.previousLevel; }
    void OnHaloButtonDecided(engine::Boxed payload);
    void OnStartGameClicked();

    static void Describe(engine::TypeBuilder<CheckForTutorial>& t);

protected:
    std::string OnInit() override;
    void OnExecute() override;

private:
    void HideSolveButton();

    RetryCounter retries_;
    engine::Ref<engine::Button> solveButton_;
    engine::Ref<velmor::GameEvent> listenedHaloEvent_;
};

class CheckForDarkenTutorial : public engine::ActionTask {
public:
    engine::Ref<velmor::GameEvent> DarkenTutorialEvent;
    engine::Ref<kestrun::BlackboardKey> ProgressionBlackboard;
    engine::Ref<kestrun::intCVK> LevelCountCVK;
    engine::Ref<velmor::IntListData> TutorialLevelList;
    engine::Ref<kestrun::BlackboardKey> RemoteDataBB;
    engine::Ref<engine::DataAsset> ActiveMissionDictionaryData;
    engine::BlackboardParam<bool> HasTutorial;

    int failCount() const { return retries_.failCount; }
    int previousLevel() const { return retries_.previousLevel; }

    static void Describe(engine::TypeBuilder<CheckForDarkenTutorial>& t);

protected:
    void OnExecute() override;

private:
    RetryCounter retries_;
};

} // namespace game
