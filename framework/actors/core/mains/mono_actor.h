#pragma once
// An actor whose begin and stop are immediate, with authored engine events.
// It may initialise itself at creation and begin at its first frame. Its
// update subscriptions are global ones: they go straight to the global
// updater and do not depend on the actor running. Begin and Stop have no
// guard of their own (BeginIfNot and StopIfNot have).

#include "engine/core/types/inspector_event.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/foundation/services/frame_events.h"
#include "framework/foundation/services/update_behaviour.h"

namespace kestrun {

class MonoActor : public Actor, public IUpdateBehaviour, public IFixedUpdateBehaviour, public ILateUpdateBehaviour {
public:
    void SubscribeOnUpdate(Action<> action) override;
    void UnsubscribeOnUpdate(const Action<>& action) override;
    void SubscribeOnFixedUpdate(Action<> action) override;
    void UnsubscribeOnFixedUpdate(const Action<>& action) override;
    void SubscribeOnLateUpdate(Action<> action) override;
    void UnsubscribeOnLateUpdate(const Action<>& action) override;
    void Awake() override;
    void Start() override;
    void Begin() override;
    void Stop() override;
    void SetStopOptions(bool returnPool, bool setActiveFalse) {
        stopMeansReturnPool_ = returnPool;
        stopMeansSetActiveFalse_ = setActiveFalse;
    }

    static void Describe(engine::TypeBuilder<MonoActor>& t);

    engine::InspectorEvent<> onInitialize;
    engine::InspectorEvent<> onBegin;
    engine::InspectorEvent<> onStop;
    engine::InspectorEvent<> onFinish;

protected:
    void InitializeAction() override { onInitialize.Invoke(); }
    void FinishAction() override { onFinish.Invoke(); }

private:
    // Subscriptions go to the global updater: this main runs nothing per frame itself.
    FrameEvents frameEvents_{FrameEvents::Route::Global};
    bool stopMeansReturnPool_ = false;
    bool stopMeansSetActiveFalse_ = false;
    bool initializeOnAwake_ = false;
    bool beginSelf_ = false;
};

} // namespace kestrun
