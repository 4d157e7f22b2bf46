#pragma once
// Relays the engine's start, enable, disable and destroy notifications of
// one object as events carrying that object. The four switches are authored
// but read by nothing: every relay fires whenever it has subscribers.

#include "engine/core/objects/component.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

class SceneObjectEvents : public engine::Component {
public:
    MulticastAction<engine::SceneObject*> onDestroy;
    MulticastAction<engine::SceneObject*> onStart;
    MulticastAction<engine::SceneObject*> onEnable;
    MulticastAction<engine::SceneObject*> onDisable;

    void Start() override { onStart.Invoke(sceneObject()); }
    void OnEnable() override { onEnable.Invoke(sceneObject()); }
    void OnDisable() override { onDisable.Invoke(sceneObject()); }
    void OnDestroy(bool) override { onDestroy.Invoke(sceneObject()); }

    static void Describe(engine::TypeBuilder<SceneObjectEvents>& t) {
        t.Base<engine::Component>()
            .Field<&SceneObjectEvents::sendDestroy_>("_sendDestroy")
            .Field<&SceneObjectEvents::sendStart_>("_sendStart")
            .Field<&SceneObjectEvents::sendEnable_>("_sendEnable")
            .Field<&SceneObjectEvents::sendDisable_>("_sendDisable");
    }

private:
    bool sendDestroy_ = true;
    bool sendStart_ = true;
    bool sendEnable_ = true;
    bool sendDisable_ = true;
};

} // namespace kestrun
