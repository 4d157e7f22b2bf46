#pragma once
// Keeps the rope-budget display in step with the drawing controller's
// display values: a bar (or, once there is extra rope, a combined bar of the
// normal and the extra rope) or a text ("35 m", with the extra rope apart).
//
//   {"class": "SetProgressBar", "fields": {"GameplayUIBBkey": "keys/GameplayUI",
//     "NormalBarProgressorCVK": "keys/NormalBar", "RemainingRopeLengthData": "data/RemainingNormal",
//     "RemainingExtraRopeLengthData": "data/RemainingExtra", "RemainingRopeLengthText": "data/RemainingText",
//     "ExtraRopeGainedEvent": "events/ExtraRopeGained", "useProgressBar": true}}
//
// The task keeps running after its execute step, listening to the display
// text and the grant, until the graph stops it. Once the combined bar has
// shown it stays for the rest of the level, so the bar does not jump back
// when the extra rope is spent.

#include <string>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/engine_keys.h"
#include "studio/data/data_assets.h"
#include "studio/events/game_event.h"

namespace engine {
class Animator;
class TextLabel;
} // namespace engine

namespace velmor {
class Progressor;
}

namespace game {

class SetProgressBar : public engine::ActionTask {
public:
    static constexpr const char* kExtraRopeEnabled = "ExtraRopeEnabled";
    static constexpr const char* kExtraRopeGainedTrigger = "ExtraRopeGained";

    engine::Ref<kestrun::BlackboardKey> GameplayUIBBkey;
    engine::Ref<kestrun::SceneObjectCVK> ExtraRopePlaceTextCVK;
    engine::Ref<kestrun::SceneObjectCVK> NormalBarProgressorCVK;
    engine::Ref<kestrun::SceneObjectCVK> NormalBarInsideExtraProgressorCVK;
    engine::Ref<kestrun::SceneObjectCVK> ExtraBarProgressorCVK;
    engine::Ref<kestrun::SceneObjectCVK> BarExtraRopeAmountTextCVK;
    engine::Ref<kestrun::BlackboardKey> GameplayUIBlackboard;
    engine::Ref<kestrun::SceneObjectCVK> RemainingRopeLengthTextCVK;
    engine::Ref<velmor::FloatData> RemainingRopeLengthData;
    engine::Ref<velmor::FloatData> RemainingExtraRopeLengthData;
    engine::Ref<velmor::StringData> RemainingRopeLengthText;
    engine::Ref<velmor::GameEvent> ExtraRopeGainedEvent;
    bool useProgressBar = true;

    ~SetProgressBar() override;

    void SetBar(std::string text);
    void OnExtraRopeGained(engine::Boxed payload);

    bool extraRopeUsedOnce() const { return extraRopeUsedOnce_; }
    bool extraRopeGained() const { return extraRopeGained_; }

    static void Describe(engine::TypeBuilder<SetProgressBar>& t);

protected:
    void OnExecute() override;
    void OnStop() override;

private:
    void ResolveBar();
    void ResolveText();
    void ShowCombinedBar(bool combined);
    void Unlisten();

    engine::Ref<velmor::Progressor> normalBar_;
    engine::Ref<velmor::Progressor> normalInsideExtra_;
    engine::Ref<velmor::Progressor> extraBar_;
    engine::Ref<engine::Animator> extraBarAnimator_;
    engine::Ref<engine::TextLabel> extraAmountText_;
    engine::Ref<engine::TextLabel> remainingLengthText_;
    engine::Ref<engine::TextLabel> extraRopeText_;
    bool extraRopeUsedOnce_ = false;
    bool extraRopeGained_ = false;
    engine::Ref<velmor::StringData> listenedText_;
    engine::Ref<velmor::GameEvent> listenedGained_;
};

} // namespace game
