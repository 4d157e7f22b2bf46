#pragma once
// The fail panel's skip button: a rewarded video watched to its reward
// restarts the same level with its tutorial (no level is skipped).
//
//   {"class": "HandleSkipLevelButton", "fields": {"FailPanelBB": "keys/FailPanel",
//     "SkipLevelButtonCVK": "keys/SkipLevelButton", "HasTutorial": {"name": "HasTutorial"},
//     "RestartLevelIfFailPanelSignal": "events/RestartLevel"}}
//
// The video goes through the edition's ad front (ResultServices::Ads). Clicks
// less than a second after the last accepted one ask for nothing, as the
// edition would ignore them: a double tap never opens two videos.

#include <memory>
#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/engine_keys.h"

namespace engine {
class Button;
}

namespace game {

class HandleSkipLevelButton : public engine::ActionTask {
public:
    static constexpr const char* kAdPosition = "level_fail_mfzs";
    static constexpr float kClickInterval = 1.0f;

    engine::Ref<kestrun::BlackboardKey> FailPanelBB;
    engine::Ref<kestrun::ButtonCVK> SkipLevelButtonCVK;
    // Authored; the task does not read them.
    engine::BlackboardParam<std::string> ShowRVEvent;
    engine::BlackboardParam<bool> IsRvSuccessfull;
    engine::Ref<kestrun::EventSignalContainer<>> RestartLevelIfFailPanelSignal;
    engine::BlackboardParam<bool> HasTutorial;

    ~HandleSkipLevelButton() override;

    void OnSkipLevelButtonClicked();

    engine::Button* skipButton() const { return skipButton_.get(); }

    static void Describe(engine::TypeBuilder<HandleSkipLevelButton>& t);

protected:
    void OnExecute() override;
    void OnStop() override;

private:
    void OnRewarded();
    void Unlisten();

    engine::Ref<engine::Button> skipButton_;
    bool initialized_ = false;
    bool clicked_ = false;
    float lastClick_ = 0.0f;
    engine::Ref<engine::Button> listenedButton_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace game
