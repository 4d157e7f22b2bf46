#pragma once
// Finding the actor behind a scene object, and the questions detection and
// effects ask of it: the owner chain, a main's blackboard, tag filters.
//
//   IActor* hit = KActorExtension::GetActor(collider);   // the actor, or its pointer's
//   if (KActorExtension::GetActorIfValidDetectionObject(obj, tags, found, ListTagValidationMode::AnyContain)) ...
//
// Lookups answer none or false, never throw.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/core/main_kinds.h"

namespace kestrun {

class Actor;
class IVariableBlackboardCVK;
class ISceneObjectPoolKeeper;
class SceneObjectKey;

enum class ListTagValidationMode : int32_t { MustContainAll = 0, AnyContain = 1, MustNotContainAny = 2, MustNotContainAll = 3 };

// Points at an actor, so that a lookup on this object finds it.
class ActorPointer : public engine::Component {
public:
    struct SafeData {
        engine::Ref<kestrun::Actor> Actor;
        static void Describe(engine::TypeBuilder<SafeData>& t);
    };

    IActor* Pointed() const;
    // The top of the owner chain from the pointed actor.
    IActor* GetFinal() const;
    void SetActor(kestrun::Actor* actor);

    static void Describe(engine::TypeBuilder<ActorPointer>& t);

private:
    SafeData safeData_;
};

class KActorExtension {
public:
    static IActor* GetActor(const engine::Component* component);
    static IActor* GetActor(const engine::SceneObject* sceneObject);
    static IVariableBlackboard* GetBlackboard(IMainBehaviour* main);
    // The owner actor of an actor's relation object; none at the end of the chain.
    static IActor* OwnerOf(IActor* actor);
    static bool HasOwner(IActor* child, const IActor* owner);
    static bool GetActorIfValidDetectionObject(const engine::SceneObject* object, const std::string& tag, IActor*& actor);
    static bool GetActorIfValidDetectionObject(const engine::SceneObject* object, const std::vector<std::string>& tags,
                                               IActor*& actor, ListTagValidationMode mode);
};

class KActorActions {
public:
    // Takes an actor for template from the pool, places it at fromActor,
    // links its blackboard variable key to fromActor's blackboard, begins it.
    static IActor* CreateUsageActor(IActor* fromActor, engine::SceneObject* templateObject,
                                    ISceneObjectPoolKeeper* pool, IVariableBlackboardCVK* key);
};

class IModelActorRegistry {
public:
    using RegistryAction = Action<SceneObjectKey*, Actor*>;
    virtual ~IModelActorRegistry() = default;
    virtual void Register(SceneObjectKey* key, Actor* actor) = 0;
    virtual void Unregister(SceneObjectKey* key, Actor* actor) = 0;
    virtual void SubscribeOnRegister(RegistryAction action) = 0;
    virtual void UnsubscribeOnRegister(const RegistryAction& action) = 0;
    virtual void SubscribeOnUnregister(RegistryAction action) = 0;
    virtual void UnsubscribeOnUnregister(const RegistryAction& action) = 0;
    // The live list; none for a key never registered.
    virtual const std::vector<Actor*>* GetActors(SceneObjectKey* key) const = 0;
    virtual bool Contains(SceneObjectKey* key) const = 0;
};

class ModelActorRegistry : public IModelActorRegistry {
public:
    void Register(SceneObjectKey* key, Actor* actor) override;
    void Unregister(SceneObjectKey* key, Actor* actor) override;
    void SubscribeOnRegister(RegistryAction action) override { onRegister.Subscribe(std::move(action)); }
    void UnsubscribeOnRegister(const RegistryAction& action) override { onRegister.Unsubscribe(action); }
    void SubscribeOnUnregister(RegistryAction action) override { onUnregister.Subscribe(std::move(action)); }
    void UnsubscribeOnUnregister(const RegistryAction& action) override { onUnregister.Unsubscribe(action); }
    const std::vector<Actor*>* GetActors(SceneObjectKey* key) const override;
    bool Contains(SceneObjectKey* key) const override;

    MulticastAction<SceneObjectKey*, Actor*> onRegister;
    MulticastAction<SceneObjectKey*, Actor*> onUnregister;

private:
    // Each key's list lives on its own and is kept once its key empties, so
    // a caller holding the live list outlasts other registrations. A key is
    // present while its list holds an actor.
    engine::OrderedMap<SceneObjectKey*, std::unique_ptr<std::vector<Actor*>>> lists_;
};

} // namespace kestrun
