#pragma once
// The scene singleton that answers the level analytics' three requests
// (mission name, level reward, level score): at each request it hands an
// empty record to the matching static event, so game code may fill it in,
// and writes the answer into global variables the sender state reads.
//
//   VornAnalyticsEventUtility::onLevelScoreRequestEvent() +=
//       kestrun::Action<LevelScoreEventArg*>([](LevelScoreEventArg* score) { score->HasLevelScore = true; ... });
//
// With no subscriber the answers are false, 0 and empty: no reward and no
// score are reported. Raising is synchronous, so the sender reads the
// variables after they were written. It answers from the application-prepare
// phase on (it registers with the phase controller when it initialises).

#include <string>

#include "engine/core/objects/object.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/services/non_persistent_singleton_sab.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

struct MissionNameEventArg {
    bool HasMissionName = false;
    std::string MissionName;
};

struct LevelRewardEventArg {
    bool HasLevelReward = false;
    int LevelRewardCount = 0;
    std::string LevelRewardName;
    std::string LevelRewardType;
};

struct LevelScoreEventArg {
    bool HasLevelScore = false;
    int LevelScoreCount = 0;
};

class VornAnalyticsEventUtility final : public kestrun::NonPersistentSingletonSAB<VornAnalyticsEventUtility> {
public:
    using BoolField = kestrun::VarField<kestrun::boolCVK>;
    using IntField = kestrun::VarField<kestrun::intCVK>;
    using TextField = kestrun::VarField<kestrun::stringCVK>;

    engine::Ref<kestrun::EventSignalContainer<>> levelMissionNameRequestEvent;
    engine::Ref<kestrun::EventSignalContainer<>> levelRewardRequestEvent;
    engine::Ref<kestrun::EventSignalContainer<>> levelScoreRequestEvent;
    BoolField hasMissionName{kestrun::VariableFieldOptions::Global};
    TextField missionName{kestrun::VariableFieldOptions::Global};
    BoolField hasLevelScore{kestrun::VariableFieldOptions::Global};
    IntField levelScore{kestrun::VariableFieldOptions::Global};
    BoolField hasLevelReward{kestrun::VariableFieldOptions::Global};
    IntField levelRewardCount{kestrun::VariableFieldOptions::Global};
    TextField levelRewardName{kestrun::VariableFieldOptions::Global};
    TextField levelRewardType{kestrun::VariableFieldOptions::Global};
    // Subscribers fill the record they are given.
    static kestrun::MulticastAction<MissionNameEventArg*>& onLevelMissionNameRequestEvent();
    static kestrun::MulticastAction<LevelRewardEventArg*>& onLevelRewardRequestEvent();
    static kestrun::MulticastAction<LevelScoreEventArg*>& onLevelScoreRequestEvent();

    static void Describe(engine::TypeBuilder<VornAnalyticsEventUtility>& t);

protected:
    void OnInitialize() override;
    void OnReceiveApplicationPrepare() override;
    void OnValidDestroy() override;

private:
    void OnMissionNameRequest();
    void OnRewardRequest();
    void OnScoreRequest();
    void StopAnswering();

    bool answering_ = false;
};

} // namespace game
