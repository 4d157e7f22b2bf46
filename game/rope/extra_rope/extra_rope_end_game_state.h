#pragma once
// The fail panel's extra-rope button: a rewarded video watched to its reward
// sets the graph flag ExtraRopeActive and restarts the level, whose in-level
// offer then adds the extra rope once.
//
//   {"class": "ExtraRopeEndGameState", "fields": {"FailPanelBBKey": "keys/FailPanel",
//     "ExtraRopeButtonCVK": "keys/ExtraRopeButton", "ExtraRopeActive": {"name": "ExtraRopeActive"},
//     "RestartLevelSignal": "events/RestartLevel"}}
//
// The task keeps running while the panel shows; its stop step (or its end)
// removes the click handler.

#include <memory>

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

class ExtraRopeEndGameState : public engine::ActionTask {
public:
    static constexpr const char* kPlacement = "RV_Request_Extra_Rope_Endgame";

    engine::Ref<kestrun::BlackboardKey> FailPanelBBKey;
    engine::Ref<kestrun::ButtonCVK> ExtraRopeButtonCVK;
    engine::BlackboardParam<bool> ExtraRopeActive;
    engine::Ref<kestrun::EventSignalContainer<>> RestartLevelSignal;

    ~ExtraRopeEndGameState() override;

    void OnExtraButton();
    void GainExtraRope();

    engine::Button* extraButton() const { return extraButton_.get(); }

    static void Describe(engine::TypeBuilder<ExtraRopeEndGameState>& t);

protected:
    void OnExecute() override;
    void OnStop() override;

private:
    void Unlisten();

    engine::Ref<engine::Button> extraButton_;
    engine::Ref<engine::Button> listenedButton_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace game
