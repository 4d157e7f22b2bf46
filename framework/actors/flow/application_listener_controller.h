#pragma once
// The scene-local controller of the application phases (injected,
// first-time run, prepare). It keeps one process-wide set of listeners,
// configures them with the global pools and calls their phase callbacks,
// live while a phase's event asset is raised and as a catch-up (flag true)
// for a listener that joins after the phase passed.
//
//   ZidazizApplicationBehaviourController::Register(&listener);   // at the listener's start
//
// A controller that initializes before the main blackboard is registered,
// or before the injected bool is set, is delayed: it waits for the injected
// event and then replays the passed phases to the whole set. It stays
// delayed, so a later injected event replays again. The set outlives
// scenes and is emptied only by the process reset.

#include <memory>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/flow/phase_listener_set.h"
#include "framework/actors/flow/phase_pools.h"
#include "framework/actors/flow/phase_table.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/foundation/base/application_behaviour_interface.h"
#include "framework/foundation/events/action_key.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/services/non_persistent_singleton.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

inline constexpr const char* kNoApplicationControllerError =
    "There is no ZidazizApplicationBehaviourController in the scene!";

class ZidazizApplicationBehaviourController
    : public NonPersistentSingleton<ZidazizApplicationBehaviourController>,
      public IActionKeyInvokable<> {
public:
    static void Register(IZidazizApplicationBehaviour* listener);
    static void Unregister(IZidazizApplicationBehaviour* listener);
    static bool IsRegistered(IZidazizApplicationBehaviour* listener);
    static size_t ListenerCount();
    // Empties the set (the process reset between tests).
    static void ResetListeners();

    void Invoke(ActionKey<>* key) override;
    virtual void OnApplicationInjected(bool wasInjected);
    virtual void InvokeOnApplicationInjected(bool wasInjected);
    virtual void OnApplicationPrepare(bool wasPrepared);
    virtual void InvokeApplicationFirstTimeRun();

    // The handlers of the three event assets.
    void OnApplicationInjected();
    void OnApplicationFirstTimeRun();
    void OnApplicationPrepare();

    bool IsReady() const { return isReady_; }
    bool IsDelayedInitialize() const { return delayedInitialize_; }

    // --- set-up in code (tests, tools); authored otherwise
    void SetMainBlackboard(BlackboardKey* key, boolCVK* isInjected, boolCVK* isPrepared);
    void SetPhaseEvents(EventSignalContainer<>* injected, EventSignalContainer<>* firstTimeRun,
                        EventSignalContainer<>* prepared);
    void SetPoolFields(IScriptableObjectPoolCVK* soPool, ISceneObjectPoolKeeperCVK* goPool, BlackboardKey* poolBlackboard);
    void SetInitializeKey(ActionKey<>* key) { initializeKey_ = key; }

    static void Describe(engine::TypeBuilder<ZidazizApplicationBehaviourController>& t);

protected:
    void OnInitialize() override;
    void OnValidDestroy() override;

private:
    void ConfigureBehaviours();
    void ResolvePools();
    void FetchPhaseBools();
    // Delivers the passed phases with the flag true and becomes ready.
    void CatchUpAndBeReady();
    void ReplayTo(IZidazizApplicationBehaviour& listener);
    void BindPhaseEvents(bool bind);
    PhasePools Pools() { return {&soPool_, &goPool_}; }
    IScriptableObjectPool* SoPoolValue() const;
    ISceneObjectPoolKeeper* GoPoolValue() const;

    VariableField<IScriptableObjectPoolCVK> soPool_{true};
    VariableField<ISceneObjectPoolKeeperCVK> goPool_{true};
    engine::Ref<ActionKey<>> initializeKey_;
    IVariableBlackboard* blackboard_ = nullptr;
    engine::Ref<BlackboardKey> mainBBKey_;
    engine::Ref<boolCVK> isApplicationInjectedCVK_;
    engine::Ref<boolCVK> isApplicationPreparedCVK_;
    engine::Ref<EventSignalContainer<>> applicationInjected_;
    engine::Ref<EventSignalContainer<>> applicationFirstTimeRun_;
    engine::Ref<EventSignalContainer<>> applicationPrepared_;
    std::shared_ptr<IVariable<bool>> isApplicationInjected_;
    std::shared_ptr<IVariable<bool>> isApplicationPrepared_;
    bool delayedInitialize_ = false;
    bool isReady_ = false;
};

} // namespace kestrun
