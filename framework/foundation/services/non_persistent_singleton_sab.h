#pragma once
// A scene-local singleton that also hears the application phases. It does
// not register itself with the phase controller: a subclass that wants
// the phases registers there.

#include "engine/core/types/type_builder.h"
#include "framework/foundation/base/application_behaviour_interface.h"
#include "framework/foundation/services/non_persistent_singleton.h"

namespace kestrun {

template <class T>
class NonPersistentSingletonSAB : public NonPersistentSingleton<T>, public IZidazizApplicationBehaviour {
public:
    void Configure(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool) override {
        soPool_ = soPool;
        goPool_ = goPool;
    }
    void OnApplicationFirstTimeRun() override { OnReceiveApplicationFirstTimeRun(); }
    void OnApplicationPrepare(bool wasPrepared) override {
        (void)wasPrepared;
        OnReceiveApplicationPrepare();
    }
    void OnApplicationInjected(bool wasInjected) override { (void)wasInjected; }

    IScriptableObjectPool* soPool() const { return soPool_; }
    ISceneObjectPoolKeeper* goPool() const { return goPool_; }

    static void Describe(engine::TypeBuilder<NonPersistentSingletonSAB>& t) {
        t.template Base<NonPersistentSingleton<T>>();
    }

protected:
    virtual void OnReceiveApplicationFirstTimeRun() {}
    virtual void OnReceiveApplicationPrepare() {}

private:
    IScriptableObjectPool* soPool_ = nullptr;
    ISceneObjectPoolKeeper* goPool_ = nullptr;
};

} // namespace kestrun
