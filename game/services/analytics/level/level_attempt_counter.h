#pragma once
// Counts the starts of the current level: every time the session's attempt
// count rises (the game mode's start state raises it just before it raises
// the start signal), the current level's attempt count rises with it. The
// level increment sets that count back to 0, so it reads 1 at a level's
// first start, 2 at its first restart; the level analytics report it.
//
//   {"type": "LevelAttemptCounter", "fields": {
//     "_sessionLevelAttemptCount": {"Key": "flow/keys/SessionLevelAttemptCount", "Options": "Global",
//                                   "BlackboardKey": "flow/boards/GameMode"},
//     "_currentAttemptCount": {"Key": "flow/keys/CurrentAttemptCount", "Options": "Global",
//                              "BlackboardKey": "flow/boards/Progression"}}}

#include <memory>

#include "framework/actors/flow/application_listener.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

class LevelAttemptCounter : public kestrun::ZidazizApplicationBehaviour {
public:
    kestrun::VarField<kestrun::intCVK> sessionLevelAttemptCount{kestrun::VariableFieldOptions::Global};
    kestrun::VarField<kestrun::intCVK> currentAttemptCount{kestrun::VariableFieldOptions::Global};
    void OnApplicationPrepare(bool wasPrepared) override;

    static void Describe(engine::TypeBuilder<LevelAttemptCounter>& t);

protected:
    void OnValidDestroy() override;

private:
    void OnSessionCountChanged(int oldValue, int newValue);
    void StopFollowing();

    // The variable subscribed to, so the unsubscription finds it.
    std::shared_ptr<kestrun::IVariable<int>> followed_;
};

} // namespace game
