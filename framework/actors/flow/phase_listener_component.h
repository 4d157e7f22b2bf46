#pragma once
// What the application and game-mode listener components share: the pools
// their controller hands them, joining the controller's set at the first
// frame and leaving it when destroyed, and OnValidDestroy skipped at
// application quit. Each derived listener names its controller.
//
//   class ZidazizApplicationBehaviour : public PhaseListenerComponent, public IZidazizApplicationBehaviour {
//       void JoinController() override { ZidazizApplicationBehaviourController::Register(this); }
//       void LeaveController() override { ZidazizApplicationBehaviourController::Unregister(this); }
//   };

#include "engine/core/objects/component.h"
#include "engine/core/objects/interface_ref.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/foundation/pools/scriptable_object_pool.h"

namespace kestrun {

class PhaseListenerComponent : public engine::Component {
public:
    ISceneObjectPoolKeeper* GOPool() const { return goPool_.get(); }
    IScriptableObjectPool* SOPool() const { return soPool_.get(); }

    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy(bool applicationQuitting) override;

protected:
    void StorePools(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool);
    virtual void JoinController() = 0;
    virtual void LeaveController() = 0;
    virtual void OnStart() {}
    virtual void OnValidDestroy() {}

private:
    engine::InterfaceRef<ISceneObjectPoolKeeper> goPool_;
    engine::InterfaceRef<IScriptableObjectPool> soPool_;
    bool applicationQuitting_ = false;
};

} // namespace kestrun
