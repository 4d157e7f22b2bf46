#pragma once
// The in-level extra-rope offer: when a drag reaches the budget (from the
// level counter 3 on, outside tutorials) the extra-rope button shows, and an
// ad watched to its reward adds one more full budget (100 %) of extra rope.
// A grant won on the fail panel (ExtraRopeActive) is added at once instead.
//
//   {"class": "ExtraRopeGameplayState", "fields": {"GameplayUIBlackboardKey": "keys/GameplayUI",
//     "ExtraRopeButtonCVK": "keys/ExtraRopeButton", "ProgressionBB": "keys/Progression",
//     "LevelCountCVK": "keys/LevelCount", "ExtraRopeCVK": "keys/ExtraRope", ...}}
//
// The task ends in its execute step; its listeners stay until the offer is
// over (granted or the simulation started) or the task is destroyed. The
// fail-panel flag is cleared when consumed, so the grant lands in exactly
// one restarted level.

#include <memory>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"
#include "engine/math/vector3.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "studio/events/game_event.h"

namespace engine {
class Button;
class Camera;
} // namespace engine

namespace game {

class ExtraRopeGameplayState : public engine::ActionTask {
public:
    static constexpr const char* kAdPosition = "upgrade_dj_mfzs";
    static constexpr const char* kDesignEvent = "ExtraRopeButtonAppeared";

    engine::Ref<kestrun::BlackboardKey> GameplayUIBlackboardKey;
    engine::Ref<kestrun::ButtonCVK> ExtraRopeButtonCVK;
    engine::BlackboardParam<bool> TutorialActive;
    engine::Ref<kestrun::BlackboardKey> ProgressionBB;
    engine::Ref<kestrun::intCVK> LevelCountCVK;
    engine::Ref<kestrun::floatCVK> ExtraRopeCVK;
    engine::Ref<kestrun::BlackboardKey> GameplayBB;
    engine::Ref<kestrun::SceneObjectCVK> LevelSolutionsCVK;
    engine::Ref<kestrun::BlackboardKey> ReferencesBB;
    engine::Ref<kestrun::CameraCVK> CameraCVK;
    engine::BlackboardParam<bool> ExtraRopeActive;
    engine::Ref<velmor::GameEvent> RopeLengthReachedMax;
    engine::Ref<velmor::GameEvent> ExtraRopeGained;
    engine::Ref<velmor::GameEvent> SimulationStartedEvent;

    ~ExtraRopeGameplayState() override;

    void OnRopeLengthReachedMax(engine::Boxed payload);
    void OnExtraRopeButtonClicked();
    void GainExtraRope();
    void OnSimulationStarted(engine::Boxed payload);
    void SendExtraRopeGAEvent();

    engine::Button* extraRopeButton() const { return extraRopeButton_.get(); }
    bool initialized() const { return initialized_; }
    bool eventSent() const { return eventSent_; }

    static void Describe(engine::TypeBuilder<ExtraRopeGameplayState>& t);

protected:
    void OnExecute() override;

private:
    void ShowHolder(bool shown);
    void ListenReachedMax(bool on);
    void ListenSimulationStarted(bool on);
    void ListenButton(bool on);

    engine::Ref<engine::Button> extraRopeButton_;
    std::shared_ptr<kestrun::IVariable<int>> levelCountVariable_;
    std::shared_ptr<kestrun::IVariable<float>> extraRopeVariable_;
    engine::Ref<engine::SceneObject> levelSolutions_;
    engine::Ref<engine::Camera> camera_;
    engine::Vector3 extraRopeStartPos_{};
    bool initialized_ = false;
    bool eventSent_ = false;
    // What is subscribed now, so that each is removed from where it was added.
    engine::Ref<velmor::GameEvent> listenedReachedMax_;
    engine::Ref<velmor::GameEvent> listenedSimulationStarted_;
    engine::Ref<engine::Button> listenedButton_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace game
