#pragma once
// Passes every action key invoked on its object to the code that subscribed.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/action_key.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

class ActionInvokable : public engine::Component, public IActionKeyInvokable<> {
public:
    MulticastAction<ActionKey<>*> onInvoked;

    void Invoke(ActionKey<>* key) override { onInvoked.Invoke(key); }

    static void Describe(engine::TypeBuilder<ActionInvokable>& t) { t.Base<engine::Component>(); }
};

} // namespace kestrun
