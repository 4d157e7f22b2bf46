#pragma once
// The membership of one pooled scene object: registered or not, handed out
// or waiting, and the operators that turn each pool step into an effect on
// the object (the stock one activates and deactivates it). The pool tells
// the membership about every step; the member component owns it.

#include <memory>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

class SceneObjectPool;

class GOPMembershipOperator {
public:
    virtual ~GOPMembershipOperator() = default;
    virtual void OnStartActive(engine::SceneObject* sceneObject) { (void)sceneObject; }
    virtual void OnStartInactive(engine::SceneObject* sceneObject) { (void)sceneObject; }
    virtual void OnRegister(engine::SceneObject* sceneObject) { (void)sceneObject; }
    virtual void OnUnregister(engine::SceneObject* sceneObject) { (void)sceneObject; }
    virtual void OnRetrieve(engine::SceneObject* sceneObject) { (void)sceneObject; }
    virtual void OnReturn(engine::SceneObject* sceneObject) { (void)sceneObject; }
};

class SceneObjectActivationOperator final : public GOPMembershipOperator {
public:
    SceneObjectActivationOperator(bool deactivateOnReturn, bool activateOnRetrieve)
        : deactivateOnReturn_(deactivateOnReturn), activateOnRetrieve_(activateOnRetrieve) {}

    void OnStartActive(engine::SceneObject* sceneObject) override { Activate(sceneObject); }
    void OnStartInactive(engine::SceneObject* sceneObject) override { Deactivate(sceneObject); }
    void OnRetrieve(engine::SceneObject* sceneObject) override { Activate(sceneObject); }
    void OnReturn(engine::SceneObject* sceneObject) override { Deactivate(sceneObject); }

private:
    void Activate(engine::SceneObject* sceneObject) const {
        if (activateOnRetrieve_ && sceneObject != nullptr) sceneObject->SetActive(true);
    }
    void Deactivate(engine::SceneObject* sceneObject) const {
        if (deactivateOnReturn_ && sceneObject != nullptr) sceneObject->SetActive(false);
    }

    bool deactivateOnReturn_;
    bool activateOnRetrieve_;
};

class ISceneObjectPoolMembership {
public:
    using Handler = Action<engine::SceneObject*>;
    virtual ~ISceneObjectPoolMembership() = default;
    virtual void SubscribeOnRegister(Handler handler) = 0;
    virtual void UnsubscribeOnRegister(const Handler& handler) = 0;
    virtual void SubscribeOnReturnPool(Handler handler) = 0;
    virtual void UnsubscribeOnReturnPool(const Handler& handler) = 0;
    virtual void CheckoutRegister(SceneObjectPool* pool) = 0;
    virtual void CheckoutUnregister() = 0;
    virtual void CheckoutRetrieve() = 0;
    virtual void CheckoutReturn() = 0;
    virtual bool Return() = 0;
    virtual bool ReturnForDestroy() = 0;
    virtual bool IsRegistered() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool StartsActive() const = 0;
};

class SceneObjectPoolMembership final : public ISceneObjectPoolMembership {
public:
    MulticastAction<engine::SceneObject*> onRegister;
    MulticastAction<engine::SceneObject*> onReturnPool;

    SceneObjectPoolMembership(engine::SceneObject* memberSceneObject, bool startsActive,
                              std::vector<std::shared_ptr<GOPMembershipOperator>> membershipOperators);

    void SubscribeOnRegister(Handler handler) override { onRegister.Subscribe(std::move(handler)); }
    void UnsubscribeOnRegister(const Handler& handler) override { onRegister.Unsubscribe(handler); }
    void SubscribeOnReturnPool(Handler handler) override { onReturnPool.Subscribe(std::move(handler)); }
    void UnsubscribeOnReturnPool(const Handler& handler) override { onReturnPool.Unsubscribe(handler); }

    void CheckoutRegister(SceneObjectPool* pool) override;
    void CheckoutUnregister() override;
    void CheckoutRetrieve() override;
    void CheckoutReturn() override;
    bool Return() override;
    bool ReturnForDestroy() override;

    bool IsRegistered() const override { return isRegistered_; }
    bool IsActive() const override { return isActive_; }
    bool StartsActive() const override { return startsActive_; }
    // Null once the pool itself is gone.
    SceneObjectPool* RegisteredPool() const { return poolAlive_.expired() ? nullptr : registeredPool_; }

private:
    template <class Step>
    void ForEachOperator(Step step);

    bool startsActive_;
    engine::Ref<engine::SceneObject> memberSceneObject_;
    std::vector<std::shared_ptr<GOPMembershipOperator>> membershipOperators_;
    bool isRegistered_ = false;
    SceneObjectPool* registeredPool_ = nullptr;
    // Pools are plain objects that a keeper may drop while their clones still
    // wait for their deferred destroy: the membership must not reach a dead one.
    std::weak_ptr<void> poolAlive_;
    bool isActive_ = false;
};

// The component every pooled object carries.
class ISceneObjectPoolMember {
public:
    virtual ~ISceneObjectPoolMember() = default;
    // The same membership for the member's whole life: pools keep it.
    virtual SceneObjectPoolMembership* PoolMembership() = 0;
    virtual int DefaultInitialCount() const = 0;
    virtual void ReturnPool() = 0;
};

} // namespace kestrun
