#pragma once
// Hands out the global data-asset pool and the global scene-object pool
// keeper once the application is injected:
//
//   if (IScriptableObjectPool* pool = DefaultPoolProvider::GetSOPool()) ...
//
// Before the provider is ready, or before injection, the answer is null
// with an error; outside play it is null without one. The two pools are
// read through authored fields naming variables of a global blackboard.

#include <memory>

#include "engine/core/types/type_builder.h"
#include "framework/foundation/services/injection_persistent_singleton.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/foundation/pools/scriptable_object_pool.h"

namespace kestrun {

// An authored field naming the global variable that holds a pool; the
// variable fields implement it.
template <class T>
class IGlobalPoolField {
public:
    virtual ~IGlobalPoolField() = default;
    // Resolves and caches the variable from its global blackboard.
    virtual void GetGlobal() = 0;
    virtual T* Value() const = 0;
};

class DefaultPoolProvider : public InjectionPersistentSingleton<DefaultPoolProvider> {
public:
    static IScriptableObjectPool* GetSOPool();
    static ISceneObjectPoolKeeper* GetGOPool();

    bool IsReady() const { return isReady_; }
    void SetPoolFields(std::shared_ptr<IGlobalPoolField<IScriptableObjectPool>> soPool,
                       std::shared_ptr<IGlobalPoolField<ISceneObjectPoolKeeper>> goPool) {
        soPool_ = std::move(soPool);
        goPool_ = std::move(goPool);
    }
    // The flag the base reads, kept here too: the answers test it.
    void UseApplicationInjectedFlag(std::shared_ptr<IApplicationInjectedFlag> flag) {
        injectedFlag_ = flag;
        SetApplicationInjectedFlag(std::move(flag));
    }

    static void Describe(engine::TypeBuilder<DefaultPoolProvider>& t) {
        t.Base<InjectionPersistentSingleton<DefaultPoolProvider>>();
    }

protected:
    void OnInitializeInjected() override;

private:
    template <class T>
    static T* Answer(std::shared_ptr<IGlobalPoolField<T>> DefaultPoolProvider::*field);
    bool ApplicationInjected() const { return injectedFlag_ != nullptr && injectedFlag_->Value(); }
    void ResolveFields();

    std::shared_ptr<IGlobalPoolField<IScriptableObjectPool>> soPool_;
    std::shared_ptr<IGlobalPoolField<ISceneObjectPoolKeeper>> goPool_;
    bool isReady_ = false;
    std::shared_ptr<IApplicationInjectedFlag> injectedFlag_;
};

} // namespace kestrun
