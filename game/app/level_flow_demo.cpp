#include "game/app/level_flow_demo.h"

#include "engine/core/boxed.h"
#include "engine/core/debug.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "framework/blackboards/base_variable_blackboard.h"

namespace game {

using engine::FieldAccess;

// --- DemoLevelList

std::string DemoLevelList::GetLevel(int index) const {
    if (index < 0 || index >= TotalLevelCount()) return {};
    return levels_[static_cast<size_t>(index)];
}

void DemoLevelList::Describe(engine::TypeBuilder<DemoLevelList>& t) {
    t.Base<engine::DataAsset>().Field<&DemoLevelList::levels_>("_levels", FieldAccess::Private);
}

// --- DemoLevelFlowVBO

void DemoLevelFlowVBO::ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) {
    if (auto* key = levelListKey_.get())
        blackboard.SetValueOrCreateNewAndSet(
            *key, engine::Boxed::Of(engine::InterfaceRef<kestrun::ILevelListConfig>(levelList_.get())));
    if (auto* key = outcomeKey_.get())
        blackboard.SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(engine::Ref<kestrun::GenericKey>()));
}

void DemoLevelFlowVBO::Describe(engine::TypeBuilder<DemoLevelFlowVBO>& t) {
    t.Base<kestrun::VariableBlackboardOverrider>()
        .Field<&DemoLevelFlowVBO::levelListKey_>("_levelListKey", FieldAccess::Private)
        .Field<&DemoLevelFlowVBO::levelList_>("_levelList", FieldAccess::Private)
        .Field<&DemoLevelFlowVBO::outcomeKey_>("_outcomeKey", FieldAccess::Private);
}

// --- DemoGameModeSlotState

void DemoGameModeSlotState::OnAnyEnter() {
    engine::Debug::Log("GAME MODE PHASE = " + name());
    for (auto& field : clearBools_) {
        field.Get(VariableBlackboard());
        field.SetValue(false);
    }
    for (auto& field : setBools_) {
        field.Get(VariableBlackboard());
        field.SetValue(true);
    }
    if (auto* event = phaseEvent_.get()) event->Raise();
    if (request_) StartRoutine(RequestLater());
    if (finishAfterFrames_ == 0) FinishIfNot();
    if (finishAfterFrames_ > 0) StartRoutine(FinishLater());
}

engine::Routine DemoGameModeSlotState::FinishLater() {
    co_await engine::WaitFrames{finishAfterFrames_};
    FinishIfNot();
}

engine::Routine DemoGameModeSlotState::RequestLater() {
    co_await engine::WaitFrames{requestAfterFrames_};
    if (auto* request = request_.get()) request->Raise();
}

void DemoGameModeSlotState::Describe(engine::TypeBuilder<DemoGameModeSlotState>& t) {
    using S = DemoGameModeSlotState;
    t.Base<kestrun::MonoStateComponent>()
        .Field<&S::setBools_>("_setBools", FieldAccess::Private)
        .Field<&S::clearBools_>("_clearBools", FieldAccess::Private)
        .Field<&S::phaseEvent_>("_phaseEvent", FieldAccess::Private)
        .Field<&S::finishAfterFrames_>("_finishAfterFrames", FieldAccess::Private)
        .Field<&S::request_>("_request", FieldAccess::Private)
        .Field<&S::requestAfterFrames_>("_requestAfterFrames", FieldAccess::Private);
}

// --- DemoScriptedWin

void DemoScriptedWin::Raise(const engine::Ref<EventAsset>& event) {
    if (auto* e = event.get()) e->Raise();
}

void DemoScriptedWin::OnGameModeStart(bool wasRunning) {
    ZidazizGameModeBehaviour::OnGameModeStart(wasRunning);
    StartRoutine(WinLater());
}

engine::Routine DemoScriptedWin::WinLater() {
    co_await engine::WaitForSeconds{seconds_};
    engine::Debug::Log("SCRIPTED WIN = " + sceneObject()->scene()->name(), this);
    outcome_.Get(nullptr);
    outcome_.SetValue(win_);
    Raise(stopRequest_);
    Raise(endRequest_);
}

void DemoScriptedWin::OnGameModeEnd(bool wasEnded) {
    ZidazizGameModeBehaviour::OnGameModeEnd(wasEnded);
    if (IsGameModeWin()) StartRoutine(MoveOn());
}

// The next step of the result screen: the increment, then the finalize.
engine::Routine DemoScriptedWin::MoveOn() {
    co_await engine::NextFrame{};
    Raise(levelIncrementRequest_);
    Raise(finalizeRequest_);
}

void DemoScriptedWin::Describe(engine::TypeBuilder<DemoScriptedWin>& t) {
    using S = DemoScriptedWin;
    t.Base<kestrun::ZidazizGameModeBehaviour>()
        .Field<&S::seconds_>("_seconds", FieldAccess::Private)
        .NotNegative()
        .Field<&S::outcome_>("_outcome", FieldAccess::Private)
        .Field<&S::win_>("_win", FieldAccess::Private)
        .Field<&S::stopRequest_>("_stopRequest", FieldAccess::Private)
        .Field<&S::endRequest_>("_endRequest", FieldAccess::Private)
        .Field<&S::levelIncrementRequest_>("_levelIncrementRequest", FieldAccess::Private)
        .Field<&S::finalizeRequest_>("_finalizeRequest", FieldAccess::Private);
}

void RegisterLevelFlowDemoTypes() {
    engine::RegisterType<DemoLevelList>();
    engine::RegisterType<DemoLevelFlowVBO>();
    engine::RegisterType<DemoGameModeSlotState>();
    engine::RegisterType<DemoScriptedWin>();
}

} // namespace game
