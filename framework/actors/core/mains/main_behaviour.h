#pragma once
// The scene-component base of every main (actors, units, custom mains):
// local-event forwarding to the object's keeper, the configured-update
// handler, the two directions, routines and the pool-registration hook.
// The kinds supply the life cycle.
//
//   main->RegisterLocalEvent(hitEvent, {this, &Hud::Flash});  // only this main's raise
//
// The presence of a keeper is tested once, on first use: a keeper assigned
// later is not seen by the local-event operations.

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/local_event_keeper.h"
#include "framework/foundation/base/main_behaviour_interface.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/pools/scene_object_pool_listeners.h"

namespace kestrun {

class ConfiguredUpdateHandler;

class MainBehaviour : public engine::Component,
                      public virtual IMainBehaviour,
                      public ISceneObjectPoolRegisterListener {
public:
    bool IsBeingDestroyed() const override { return isBeingDestroyed_; }
    bool CanDebug() const override { return canDebug_; }
    bool IsInitialized() const override { return isInitialized_; }
    bool IsRunning() const override { return isRunning_; }
    IConfiguredUpdateBehaviour* ConfiguredUpdateHandler() const override;
    // Kept only when it is a ConfiguredUpdateHandler component.
    void SetConfiguredUpdateHandler(IConfiguredUpdateBehaviour* handler) override;
    engine::Vector3 MoveDirection() const override { return moveDirection_; }
    void SetMoveDirection(const engine::Vector3& direction) override { moveDirection_ = direction; }
    engine::Vector3 FacingDirection() const override { return facingDirection_; }
    void SetFacingDirection(const engine::Vector3& direction) override { facingDirection_ = direction; }

    void SubscribeOnMainBegin(MainAction action) override { onMainBegin.Subscribe(std::move(action)); }
    void UnsubscribeOnMainBegin(const MainAction& action) override { onMainBegin.Unsubscribe(action); }
    void SubscribeOnMainStop(MainAction action) override { onMainStop.Subscribe(std::move(action)); }
    void UnsubscribeOnMainStop(const MainAction& action) override { onMainStop.Unsubscribe(action); }
    void SubscribeOnDestroyMain(MainAction action) override { onDestroyMain.Subscribe(std::move(action)); }
    void UnsubscribeOnDestroyMain(const MainAction& action) override { onDestroyMain.Unsubscribe(action); }
    void RegisterLocalEvent(EventSignalContainer<>* signal, Action<> action) override;
    void UnregisterLocalEvent(EventSignalContainer<>* signal, const Action<>& action) override;
    void RaiseLocalEvent(EventSignalContainer<>* signal) override;
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void RegisterLocalEvent(TEventSignalContainer* signal, Action<TArg> action) {
        if (HasLocalEventKeeper()) localEventKeeper_->Register<TEventSignalContainer, TEventSignal, TArg>(signal, std::move(action));
    }
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void UnregisterLocalEvent(TEventSignalContainer* signal, const Action<TArg>& action) {
        if (HasLocalEventKeeper()) localEventKeeper_->Unregister<TEventSignalContainer, TEventSignal, TArg>(signal, action);
    }
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void RaiseLocalEvent(TEventSignalContainer* signal, const TArg& arg) {
        if (HasLocalEventKeeper()) localEventKeeper_->Raise<TEventSignalContainer, TEventSignal, TArg>(signal, arg);
    }
    template <class TArg>
    void RegisterStringLocalEvent(const std::string& id, Action<TArg> action) {
        if (HasLocalEventKeeper()) localEventKeeper_->RegisterString<TArg>(id, std::move(action));
    }
    template <class TArg>
    void UnregisterStringLocalEvent(const std::string& id, const Action<TArg>& action) {
        if (HasLocalEventKeeper()) localEventKeeper_->UnregisterString<TArg>(id, action);
    }
    template <class TArg>
    void RaiseStringLocalEvent(const std::string& id, const TArg& arg) {
        if (HasLocalEventKeeper()) localEventKeeper_->RaiseString<TArg>(id, arg);
    }

    // When initialised, the kind's own pass-down.
    void UpdateDataRecursively() override;
    // A main registered with a pool is initialised at once.
    void OnRegisteredToSceneObjectPool(bool startsActive) override;

    void SetCanDebug(bool on) { canDebug_ = on; }
    LocalEventKeeper<>* localEventKeeper() const { return localEventKeeper_.get(); }
    void SetLocalEventKeeper(LocalEventKeeper<>* keeper) { localEventKeeper_ = keeper; }

    static void Describe(engine::TypeBuilder<MainBehaviour>& t);

    // The three life-cycle events every kind raises.
    MulticastAction<IMainBehaviour*> onMainBegin;
    MulticastAction<IMainBehaviour*> onMainStop;
    MulticastAction<IMainBehaviour*> onDestroyMain;

protected:
    virtual void OnUpdateDataRecursively() {}
    bool HasLocalEventKeeper();
    bool CanInitialize() const;
    bool CanBegin() const;
    bool CanStop() const;

    // The life-cycle flags every kind keeps; _canDebug is authored.
    bool isBeingDestroyed_ = false;
    bool isInitialized_ = false;
    bool isRunning_ = false;
    bool canDebug_ = false;

private:
    bool showMinimal_ = false;
    engine::Ref<LocalEventKeeper<>> localEventKeeper_;
    engine::Ref<kestrun::ConfiguredUpdateHandler> configuredUpdateHandler_;
    bool localEventKeeperChecked_ = false;
    bool hasLocalEventKeeper_ = false;
    engine::Vector3 moveDirection_{};
    engine::Vector3 facingDirection_{};
};

// The main as the engine component it is; null for a main that is none.
engine::Component* MainComponent(const IMainBehaviour* main);

// The main's object name, as the state machines' log lines write it; empty for none.
std::string MainName(const IMainBehaviour* main);

} // namespace kestrun
