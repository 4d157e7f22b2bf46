#pragma once
// The hint button's task: spends one hint of the stored stock to ask the
// tutorial controller for the next rope, and refills the stock with
// rewarded videos. The stock is saved under "RemainingHint"; nothing else
// reads or writes that key.
//
//   {"class": "ControlHint", "fields": {"HintAvailableData": "data/HintAvailable",
//     "RemainingHintCountData": "data/RemainingHintCount", "RequestHintEvent": "events/HintWanted", ...}}
//
// Whether a hint can be given now is the tutorial controller's flag
// (HintAvailableData); the button only tints itself by it and, with an
// empty stock, offers a video instead. Stored and remote counts are clamped
// to zero or more: a tampered save or a negative remote value never drains
// or overdraws the stock.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "studio/data/data_assets.h"
#include "studio/events/game_event.h"

namespace game {

class ControlHint : public engine::ActionTask {
public:
    static constexpr const char* kRemainingHintKey = "RemainingHint";
    static constexpr const char* kSaveFile = "hints.save";

    engine::Ref<velmor::BoolData> HintAvailableData;
    engine::Ref<velmor::IntData> RemainingHintCountData;
    engine::BlackboardParam<bool> HintPointGained;
    engine::BlackboardParam<bool> HintUnlocked;
    engine::Ref<kestrun::BlackboardKey> BlackboardKey;
    engine::Ref<kestrun::boolCVK> RVAvailableDataCVK;
    engine::BlackboardParam<std::string> RequestRVEvent;
    engine::Ref<kestrun::BlackboardKey> RemoteConfigBlackboardKey;
    engine::Ref<kestrun::intCVK> HintCountPerRVCVK;
    engine::Ref<kestrun::BlackboardKey> GemaplayUIBlackboardKey;
    engine::Ref<kestrun::SceneObjectCVK> HintButtonHolderCVK;
    engine::Ref<kestrun::SceneObjectCVK> HintRVIconCVK;
    engine::BlackboardParam<engine::Ref<engine::TextLabel>> RemainingHintText;
    engine::Color ActiveColor = engine::Color::White();
    engine::Color DeActiveColor = engine::Color::Gray();
    engine::BlackboardParam<engine::Ref<engine::Button>> HintButton;
    std::vector<engine::Ref<engine::Image>> Images;
    engine::Ref<velmor::GameEvent> RequestHintEvent;
    engine::Ref<velmor::GameEvent> NoHintAvailableEvent;

    ~ControlHint() override;

    void UpdateText(int count);
    void OnAvailabiltyChanged(bool isAvailable);
    void RVAvailabiltyChanged(bool available);
    void RequestHint();

    int Stock() const;
    bool initialized() const { return initialized_; }

    static void Describe(engine::TypeBuilder<ControlHint>& t);

protected:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;

private:
    void FirstExecute();
    bool RVAvailable() const;
    int HintsPerRV() const;
    void SetStock(int count);
    void ShowCount(bool shown);
    void FireHolderTrigger(const char* trigger) const;
    void Unlisten();

    std::shared_ptr<kestrun::IVariable<bool>> rvAvailableVariable_;
    std::shared_ptr<kestrun::IVariable<int>> hintCountPerRVVariable_;
    std::shared_ptr<kestrun::IVariable<engine::Ref<engine::SceneObject>>> hintButtonHolderVariable_;
    std::shared_ptr<kestrun::IVariable<engine::Ref<engine::SceneObject>>> hintRVIconVariable_;
    bool oldRvAvailableValue_ = false;
    int levelRVCount_ = 0;
    bool initialized_ = false;
    engine::Ref<velmor::BoolData> listenedAvailability_;
    engine::Ref<engine::Button> listenedButton_;
};

} // namespace game
