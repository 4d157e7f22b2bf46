#pragma once
// A named event asset of the game ("rope connected", "level failed"). Raising
// is synchronous: the registered listener components respond first, in
// registration order, then the instant listeners, in the order added.
//
//   event->AddInstantListener(this, &Hud::OnFailed);   // removable by identity
//   event->Raise();                                    // payload optional
//   event->RemoveInstantListener(this, &Hud::OnFailed);

#include <cstddef>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/types/inspector_event.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"

namespace velmor {

class GameEventListener;

// An engine event whose callbacks take one untyped object, the payload.
using ObjectEvent = engine::InspectorEvent<engine::Boxed>;

class GameEvent : public engine::DataAsset {
public:
    // Editor-set: log each raise.
    bool DebugLog = false;

    void Raise(const engine::Boxed& payload = {});

    // A listener already present is ignored.
    void RegisterListener(GameEventListener* listener);
    // An absent listener changes nothing.
    void UnregisterListener(GameEventListener* listener);

    // Adding the same callback twice runs it twice per raise.
    template <class F>
    engine::ListenerHandle AddInstantListener(F callback) {
        return instantListeners_.AddListener(std::move(callback));
    }
    engine::ListenerHandle AddInstantListener(void (*function)(engine::Boxed)) {
        return instantListeners_.AddListener(function);
    }
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    engine::ListenerHandle AddInstantListener(T* object, Method method) {
        return instantListeners_.AddListener(object, method);
    }

    // Removes every equal callback (same method on the same object).
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void RemoveInstantListener(T* object, Method method) {
        RemoveAll([&] { instantListeners_.RemoveListener(object, method); });
    }
    void RemoveInstantListener(void (*function)(engine::Boxed)) {
        RemoveAll([&] { instantListeners_.RemoveListener(function); });
    }
    void RemoveInstantListener(engine::ListenerHandle handle) { instantListeners_.RemoveListener(handle); }

    const std::vector<engine::Ref<GameEventListener>>& GetListeners() const { return listeners_; }
    ObjectEvent& instantListeners() { return instantListeners_; }

    static void Describe(engine::TypeBuilder<GameEvent>& t);

private:
    template <class Remove>
    void RemoveAll(Remove remove) {
        for (int before = instantListeners_.listenerCount();; before = instantListeners_.listenerCount()) {
            remove();
            if (instantListeners_.listenerCount() == before) return;
        }
    }

    std::vector<engine::Ref<GameEventListener>> listeners_;
    ObjectEvent instantListeners_;
};

} // namespace velmor
