#pragma once
// What every main answers: its life cycle, kind, debug switch, directions,
// pools, local events, tags and movement transform, and the three life-cycle
// events. The actor layer's mains (actors, units, custom mains) override
// every operation; the bodies here are the neutral answers, so a payload or
// a test double that is only "a main" needs to implement nothing.

#include <cstdint>
#include <string>

#include "engine/core/containers/ordered_set.h"
#include "engine/math/vector3.h"
#include "framework/foundation/events/action.h"

namespace engine {
class Object;
class Transform;
} // namespace engine

namespace kestrun {

class IConfiguredUpdateBehaviour;
class IScriptableObjectPool;
class ISceneObjectPoolKeeper;
template <class... Ts>
class EventSignalContainer;

enum class MainTypes : int32_t { Unit = 0, Actor = 1, Custom = 2, Zerg = 3 };

class IMainBehaviour {
public:
    using MainAction = Action<IMainBehaviour*>;

    virtual ~IMainBehaviour() = default;

    virtual bool IsBeingDestroyed() const { return false; }
    virtual IConfiguredUpdateBehaviour* ConfiguredUpdateHandler() const { return nullptr; }
    virtual void SetConfiguredUpdateHandler(IConfiguredUpdateBehaviour* handler) { (void)handler; }
    virtual bool OwnsBlackboard() const { return false; }
    virtual MainTypes MainType() const { return MainTypes::Zerg; }
    virtual bool CanDebug() const { return false; }
    virtual engine::Vector3 MoveDirection() const { return {}; }
    virtual void SetMoveDirection(const engine::Vector3& direction) { (void)direction; }
    virtual engine::Vector3 FacingDirection() const { return {}; }
    virtual void SetFacingDirection(const engine::Vector3& direction) { (void)direction; }
    virtual IScriptableObjectPool* SOPool() const { return nullptr; }
    virtual ISceneObjectPoolKeeper* GOPool() const { return nullptr; }
    // The plain local-event forms; the typed and text-keyed ones are the
    // main component's templates over the same keeper.
    virtual void RegisterLocalEvent(EventSignalContainer<>* signal, Action<> action) { (void)signal, (void)action; }
    virtual void UnregisterLocalEvent(EventSignalContainer<>* signal, const Action<>& action) {
        (void)signal, (void)action;
    }
    virtual void RaiseLocalEvent(EventSignalContainer<>* signal) { (void)signal; }
    virtual void UpdateDataRecursively() {}
    virtual void InitializeIfNot() {}
    virtual void BeginIfNot() {}
    virtual void StopIfNot() {}
    virtual bool IsInitialized() const { return false; }
    virtual bool IsRunning() const { return false; }
    virtual const engine::OrderedSet<std::string>& Tags() const {
        static const engine::OrderedSet<std::string> none;
        return none;
    }
    virtual engine::Transform* MovementTransform() const { return nullptr; }
    virtual void SetMovementTransform(engine::Transform* transform) { (void)transform; }
    virtual void SubscribeOnMainBegin(MainAction action) { (void)action; }
    virtual void UnsubscribeOnMainBegin(const MainAction& action) { (void)action; }
    virtual void SubscribeOnMainStop(MainAction action) { (void)action; }
    virtual void UnsubscribeOnMainStop(const MainAction& action) { (void)action; }
    virtual void SubscribeOnDestroyMain(MainAction action) { (void)action; }
    virtual void UnsubscribeOnDestroyMain(const MainAction& action) { (void)action; }
};

// The actor layer's actor component; payloads carry it, never inspect it.
class Actor;

// The engine's text form of a main that is an engine object; empty for null.
std::string MainText(const IMainBehaviour* main);

} // namespace kestrun
