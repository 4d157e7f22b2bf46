#pragma once
// Keeps what a won level earns in the progression blackboard: at the win,
// the level's progression index as the latest won one (so a player who
// leaves on the result screen goes on at the next level), and once the
// result screen has graded it, its stars added to the total.
//
//   {"type": "LevelProgressRecorder", "fields": {"ProgressionBoard": "flow/boards/Progression",
//     "CurrentLevelIndex": "flow/keys/CurrentLevelIndex", "LatestWonLevelIndex": "flow/keys/LatestWonLevelIndex",
//     "TotalStars": "flow/keys/TotalStars", "WinSignal": "flow/signals/GameWin", "StarsVariable": "GainedStars"}}
//
// The stars are the loaded level's result graph's int variable StarsVariable
// (the one its grading task writes), read while the graph runs; a level
// without a result graph, or graded with no stars, adds none.

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace engine {
class GraphOwner;
}

namespace game {

class LevelProgressRecorder : public engine::Component {
public:
    engine::Ref<kestrun::BlackboardKey> ProgressionBoard;
    engine::Ref<kestrun::intCVK> CurrentLevelIndex;
    engine::Ref<kestrun::intCVK> LatestWonLevelIndex;
    engine::Ref<kestrun::intCVK> TotalStars;
    engine::Ref<kestrun::EventSignalContainer<>> WinSignal;
    std::string StarsVariable = "GainedStars";

    void Awake() override;
    void Update() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<LevelProgressRecorder>& t);

private:
    void OnWin();
    void AddStars(int stars);

    engine::Ref<kestrun::EventSignalContainer<>> listened_;
    engine::Ref<engine::GraphOwner> resultGraph_;
    bool awaitingStars_ = false;
    bool graphSeenRunning_ = false;
};

} // namespace game
