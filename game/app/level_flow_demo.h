#pragma once
// The default content's stand-ins for what the level-flow layer of the game
// will provide, so the application's main road runs end to end:
//
//   DemoLevelList          the ordered level scene names (an ILevelListConfig)
//   DemoLevelFlowVBO       puts the level list and an empty outcome into the
//                          main blackboard when it initializes
//   DemoGameModeSlotState  one game-mode slot: logs its phase, sets or clears
//                          phase bools, raises the phase event, finishes on
//                          entry, after some frames or never, and may raise a
//                          request a few frames later (greet's auto-start)
//   DemoScriptedWin        in a level scene: wins a few seconds after start,
//                          then asks for the level increment and the finalize

#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/routine.h"
#include "framework/actors/flow/application_flow_keys.h"
#include "framework/actors/flow/game_mode_listener.h"
#include "framework/actors/core/mono_state_component.h"
#include "framework/blackboards/variable_blackboard_overrider.h"
#include "framework/fields/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/framework_keys.h"
#include "framework/variables/scalar_keys.h"

namespace game {

using EventAsset = kestrun::EventSignalContainer<>;

class DemoLevelList : public engine::DataAsset, public kestrun::ILevelListConfig {
public:
    int TotalLevelCount() const override { return static_cast<int>(levels_.size()); }
    // Out of range answers an empty name (the loader clamps before asking).
    std::string GetLevel(int index) const override;

    static void Describe(engine::TypeBuilder<DemoLevelList>& t);

private:
    std::vector<std::string> levels_;
};

class DemoLevelFlowVBO : public kestrun::VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) override;

    static void Describe(engine::TypeBuilder<DemoLevelFlowVBO>& t);

private:
    engine::Ref<kestrun::ILevelListConfigCVK> levelListKey_;
    engine::Ref<DemoLevelList> levelList_;
    engine::Ref<kestrun::GenericKeyCVK> outcomeKey_;
};

class DemoGameModeSlotState : public kestrun::MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<DemoGameModeSlotState>& t);

protected:
    void OnAnyEnter() override;

private:
    engine::Routine FinishLater();
    engine::Routine RequestLater();

    std::vector<kestrun::VarField<kestrun::boolCVK>> setBools_;
    std::vector<kestrun::VarField<kestrun::boolCVK>> clearBools_;
    engine::Ref<EventAsset> phaseEvent_;
    int finishAfterFrames_ = -1;
    engine::Ref<EventAsset> request_;
    int requestAfterFrames_ = 1;
};

class DemoScriptedWin : public kestrun::ZidazizGameModeBehaviour {
public:
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;

    static void Describe(engine::TypeBuilder<DemoScriptedWin>& t);

private:
    engine::Routine WinLater();
    engine::Routine MoveOn();
    static void Raise(const engine::Ref<EventAsset>& event);

    float seconds_ = 2.0f;
    kestrun::VarField<kestrun::GenericKeyCVK> outcome_;
    engine::Ref<kestrun::GenericKey> win_;
    engine::Ref<EventAsset> stopRequest_;
    engine::Ref<EventAsset> endRequest_;
    engine::Ref<EventAsset> levelIncrementRequest_;
    engine::Ref<EventAsset> finalizeRequest_;
};

void RegisterLevelFlowDemoTypes();

} // namespace game
