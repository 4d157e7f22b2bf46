#pragma once
// The being component that every group member carries: it tells whoever
// holds the object when the object leaves play, destroyed or returned to its
// pool. The actor layer builds its beings on this interface.

#include "engine/core/types/type_builder.h"
#include "framework/foundation/base/interface_component.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/pools/scene_object_pool_listeners.h"

namespace kestrun {

class ISceneObjectBeing : public IComponentInterface {
public:
    // Raised first on either way out, then the specific event.
    MulticastAction<ISceneObjectBeing*> onAnyDispose;
    MulticastAction<ISceneObjectBeing*> onDestroy;
    MulticastAction<ISceneObjectBeing*> onReturnPool;
};

class SceneObjectBeing : public InterfaceComponent<ISceneObjectBeing>, public ISceneObjectPoolReturnedListener {
public:
    void OnDestroy(bool applicationQuitting) override {
        (void)applicationQuitting;
        onAnyDispose.Invoke(this);
        onDestroy.Invoke(this);
    }
    void OnReturnedToSceneObjectPool() override {
        onAnyDispose.Invoke(this);
        onReturnPool.Invoke(this);
    }

    static void Describe(engine::TypeBuilder<SceneObjectBeing>& t) { t.Base<engine::Component>(); }
};

} // namespace kestrun
