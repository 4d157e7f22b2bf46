#pragma once
// The base component of an application-phase listener. It joins the
// controller's set at its first frame and leaves it when destroyed; the
// controller hands it the global pools (Configure) before every phase.
//
//   class BannerSAB : public ZidazizApplicationBehaviour {
//       void OnApplicationPrepare(bool wasPrepared) override { ShowBanner(); }
//   };
//
// A phase that passed before the listener joined arrives at once with the
// flag true; first-time run is never replayed. OnValidDestroy is skipped
// at application quit, when the objects it would touch are being torn down.

#include "engine/core/component.h"
#include "engine/core/interface_ref.h"
#include "engine/core/type_builder.h"
#include "framework/foundation/base/application_behaviour_interface.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/foundation/pools/scriptable_object_pool.h"

namespace kestrun {

class ZidazizApplicationBehaviour : public engine::Component, public IZidazizApplicationBehaviour {
public:
    ISceneObjectPoolKeeper* GOPool() const { return goPool_.get(); }
    IScriptableObjectPool* SOPool() const { return soPool_.get(); }

    void Configure(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool) override;
    void OnApplicationFirstTimeRun() override {}
    void OnApplicationInjected(bool wasInjected) override { (void)wasInjected; }
    void OnApplicationPrepare(bool wasPrepared) override { (void)wasPrepared; }

    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<ZidazizApplicationBehaviour>& t);

protected:
    virtual void OnStart() {}
    virtual void OnValidDestroy() {}

private:
    engine::InterfaceRef<ISceneObjectPoolKeeper> goPool_;
    engine::InterfaceRef<IScriptableObjectPool> soPool_;
    bool applicationQuitting_ = false;
};

} // namespace kestrun
