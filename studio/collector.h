#pragma once
// STAND-IN until the full physics-interaction kit lands: only the trigger
// collectors the combat kit hooks into, with the assignment surface of the
// full kit (Assign / UnAssign by object and method, Invoke). The full file
// replaces this one whole; it adds the collision collectors, the
// assignment count and the collector manager's timed removal.

#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/inspector_event.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"

namespace velmor {

template <class T>
class Collector : public engine::Component {
public:
    template <class O, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Assign(O* object, Method method) {
        collectionCallback_.AddListener(object, method);
    }
    template <class O, class Method>
        requires std::is_member_function_pointer_v<Method>
    void UnAssign(O* object, Method method) {
        collectionCallback_.RemoveListener(object, method);
    }
    void Invoke(const T& data) {
        if (collectionCallback_.listenerCount() > 0) collectionCallback_.Invoke(data);
    }
    int callbackCount() const { return collectionCallback_.listenerCount(); }

private:
    engine::InspectorEvent<T> collectionCallback_;
};

// Collectors of trigger contacts: the payload is the other collider.
class TriggerCollector : public Collector<engine::Collider*> {
public:
    static void Describe(engine::TypeBuilder<TriggerCollector>& t) { t.Base<engine::Component>(); }
};

class TriggerEnterCollector final : public TriggerCollector {
public:
    void OnTriggerEnter(engine::Collider& other) override { Invoke(&other); }
    static void Describe(engine::TypeBuilder<TriggerEnterCollector>& t) { t.Base<TriggerCollector>(); }
};

} // namespace velmor
