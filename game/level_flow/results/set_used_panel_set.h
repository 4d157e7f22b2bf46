#pragma once
// The result graph's first task: which of the success panel's sets shows
// this level's result. Every set is hidden, then the chosen one shown and
// written into the used-set variable that the later tasks read:
//
//   level <= ProgressStartLevel                 the default set
//   set 2 present, remote selection != 0        set 2
//   set 2 present, set 1 missing                set 2
//   otherwise                                   set 1 (the default set when set 1 is missing too)
//
// The sets, the used set and the level count are global variables named
// by the fields; set 1, set 2 and the remote selection are read only when
// their keys are set.

#include "engine/core/objects/object.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/results/result_keys.h"

namespace game {

class SetUsedPanelSet : public engine::ActionTask {
public:
    engine::Ref<kestrun::BlackboardKey> SuccessPanelBBKey;
    engine::Ref<SuccessUIElementSetCVK> Set_DefaultCVK;
    engine::Ref<SuccessUIElementSetCVK> Set_1CVK;
    engine::Ref<SuccessUIElementSetCVK> Set_2CVK;
    engine::Ref<SuccessUIElementSetCVK> UsedUISetCVK;
    engine::Ref<kestrun::BlackboardKey> RemoteBBKey;
    engine::Ref<kestrun::intCVK> SelectedUISetCVK;
    engine::Ref<kestrun::BlackboardKey> ProgressionBBKey;
    engine::Ref<kestrun::intCVK> LevelCountCVK;
    engine::BlackboardParam<int> ProgressStartLevel;

    static void Describe(engine::TypeBuilder<SetUsedPanelSet>& t);

protected:
    void OnExecute() override;

private:
    int RemoteSelection() const;
};

// The choice itself; null only when the chosen set and the default set are both missing.
SuccessUIElementSet* ChoosePanelSet(int level, int progressStartLevel, int remoteSelection,
                                    SuccessUIElementSet* defaultSet, SuccessUIElementSet* set1,
                                    SuccessUIElementSet* set2);

} // namespace game
