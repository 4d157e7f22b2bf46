#pragma once
// How finders meet actors until the actor layer exists: a variable holding
// an actor holds its component, and the actor is the component's IActor.
// The actor layer replaces ActorValue by its own handle (and the key by its
// ActorCVK); the finders read only BlackboardOfActor.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "framework/variables/keys/custom_variable_key.h"
#include "framework/variables/core/main_kinds.h"
#include "framework/variables/keys/typed_variable_key.h"

namespace kestrun {

using ActorValue = engine::Ref<engine::Component>;
using ActorVariableKey = CustomVariableKey<ActorValue>;

// The blackboard of the actor held, as it is (nothing is prepared); null
// for no actor, a destroyed one or a component that is not an actor.
inline IVariableBlackboard* BlackboardOfActor(const ActorValue& actor) {
    const auto* owner = dynamic_cast<const IActor*>(actor.get());
    return owner == nullptr ? nullptr : owner->VariableBlackboard();
}

} // namespace kestrun
