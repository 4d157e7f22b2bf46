#pragma once
// Start-up processes, as far as the game's glue needs them, and the one
// that waits for a signal:
//
//   InitializeProcess  a start-up process asset: Process() runs it (a disabled
//                      one does nothing and never finishes); it reports with
//                      TryNotifyFinished(), once per run
//   EventProcess       when run, listens to _event and finishes at once, so the
//                      start-up chain goes on; on the raise it runs _process
//                      with its own blackboard
//
//   {"type": "EventProcess", "fields": {"_event": "startup/events/ConsentAnswered",
//                                       "_process": "startup/InitializeAnalytics"}}
//
// The start-up runner that orders processes by priority and awaits them
// belongs to the start-up layer; it drives these through Process() and
// IsFinished().

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/base_scriptable_variable_blackboard.h"
#include "framework/foundation/events/event_signal_container.h"

namespace game {

class InitializeProcess : public engine::DataAsset {
public:
    bool enabled = true;
    engine::Ref<kestrun::BaseScriptableVariableBlackboard> blackboard;

    void Process();
    bool IsFinished() const { return finished_; }
    // Marks the run finished, logging "INIT PROCESS FINISH : <name>", once.
    void TryNotifyFinished();

    static void Describe(engine::TypeBuilder<InitializeProcess>& t);

protected:
    virtual void OnProcess() = 0;

private:
    bool finished_ = false;
};

class EventProcess : public InitializeProcess {
public:
    engine::Ref<kestrun::EventSignalContainer<>> event_;
    engine::Ref<InitializeProcess> _process;

    bool IsWaiting() const { return listening_.get() != nullptr; }

    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<EventProcess>& t);

protected:
    void OnProcess() override;

private:
    void OnEvent();
    void StopListening();

    engine::Ref<kestrun::EventSignalContainer<>> listening_;
};

} // namespace game
