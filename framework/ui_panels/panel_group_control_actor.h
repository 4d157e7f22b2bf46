#pragma once
// The actor a panel group control state usually runs on: begin enters its
// active state and then the running states, stop exits them. No machine
// is evaluated; the update events serve the states' update providers.

#include "framework/actors/core/actor.h"
#include "framework/foundation/services/update_behaviour.h"

namespace kestrun {

class PanelGroupControlActor : public Actor, public IUpdateBehaviour, public IFixedUpdateBehaviour {
public:
    void Begin() override;
    void Stop() override;
    void SubscribeOnUpdate(Action<> action) override { onUpdate.Subscribe(std::move(action)); }
    void UnsubscribeOnUpdate(const Action<>& action) override { onUpdate.Unsubscribe(action); }
    void SubscribeOnFixedUpdate(Action<> action) override { onFixedUpdate.Subscribe(std::move(action)); }
    void UnsubscribeOnFixedUpdate(const Action<>& action) override { onFixedUpdate.Unsubscribe(action); }

    void Update() override;
    void FixedUpdate() override;

    StateField& activeState() { return _activeState; }

    static void Describe(engine::TypeBuilder<PanelGroupControlActor>& t);

    MulticastAction<> onUpdate;
    MulticastAction<> onFixedUpdate;

private:
    StateField _activeState;
};

} // namespace kestrun
