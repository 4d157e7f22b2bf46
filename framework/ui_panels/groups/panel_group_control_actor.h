#pragma once
// The actor a panel group control state usually runs on: begin enters its
// active state and then the running states, stop exits them. No machine
// is evaluated; the update events serve the states' update providers.

#include "framework/actors/core/mains/actor.h"
#include "framework/foundation/services/frame_events.h"
#include "framework/foundation/services/update_behaviour.h"

namespace kestrun {

class PanelGroupControlActor : public Actor, public IUpdateBehaviour, public IFixedUpdateBehaviour {
public:
    void Begin() override;
    void Stop() override;
    void SubscribeOnUpdate(Action<> action) override;
    void UnsubscribeOnUpdate(const Action<>& action) override;
    void SubscribeOnFixedUpdate(Action<> action) override;
    void UnsubscribeOnFixedUpdate(const Action<>& action) override;

    void Update() override;
    void FixedUpdate() override;

    StateField& activeState() { return activeState_; }

    static void Describe(engine::TypeBuilder<PanelGroupControlActor>& t);

private:
    FrameEvents frameEvents_;
    StateField activeState_;
};

} // namespace kestrun
