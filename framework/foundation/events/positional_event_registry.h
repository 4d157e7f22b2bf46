#pragma once
// Receives effects applied to its main at a point, each under a tag, keeps
// the latest record per tag and passes every one on to its subscribers.

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/foundation/base/main_behaviour_interface.h"
#include "framework/foundation/events/multicast_action.h"

namespace engine {
class Collider;
} // namespace engine

namespace kestrun {

struct PositionalEventArgs {
    IMainBehaviour* Source = nullptr;
    IMainBehaviour* EventSender = nullptr;
    IMainBehaviour* Target = nullptr;
    engine::Collider* Collider = nullptr;
    engine::Vector3 Point;
    engine::Vector3 Direction;
};

class PositionalEventRegistry : public engine::Component {
public:
    MulticastAction<PositionalEventRegistry*, std::string, PositionalEventArgs> onRegisterFloatEvent;

    // The authored owner, when it is a main.
    IMainBehaviour* OwnerMain() const { return dynamic_cast<IMainBehaviour*>(ownerMain_.get()); }
    // Until the actor layer brings MainBehaviour, any component may own it.
    void SetOwnerMain(engine::Component* owner) { ownerMain_ = owner; }

    // Replaces the record of tag, then tells the subscribers.
    void NotifyPositionalEvent(const std::string& tag, const PositionalEventArgs& source) {
        if (PositionalEventArgs* held = attackEvents_.Find(tag))
            *held = source;
        else
            attackEvents_.Insert(tag, source);
        onRegisterFloatEvent.Invoke(this, tag, source);
    }

    const engine::OrderedMap<std::string, PositionalEventArgs>& attackEvents() const { return attackEvents_; }

    static void Describe(engine::TypeBuilder<PositionalEventRegistry>& t) {
        t.Base<engine::Component>().Field<&PositionalEventRegistry::ownerMain_>("_ownerMain");
    }

private:
    engine::Ref<engine::Component> ownerMain_;
    engine::OrderedMap<std::string, PositionalEventArgs> attackEvents_;
};

} // namespace kestrun
