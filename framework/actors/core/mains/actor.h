#pragma once
// The main for everything that holds data of its own: a blackboard, tags,
// pools for its states, a movement transform, a relation object and the
// running states it enters on begin and exits on stop. Finishing stops it
// and makes it uninitialised again, so that a pooled actor can be reused.
//
//   actor->InitializeIfNot();   // tags, relations, blackboard (once), pools,
//                               // movement transform, sub-states, InitializeAction
//   actor->BeginIfNot();        // the kind's Begin, which calls CheckoutBegin
//   actor->Finish();            // Stop, FinishAction, uninitialised
//
// The kinds decide when the running states are entered: they override
// Begin and Stop and call CheckoutBegin and CheckoutStop.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/containers/ordered_set.h"
#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/blackboards/core/variable_blackboard_owner.h"
#include "framework/fields/relations/relation_object.h"
#include "framework/fields/states/state_field.h"
#include "framework/foundation/pools/scene_object_being.h"
#include "framework/variables/core/main_kinds.h"

namespace kestrun {

class BaseVariableBlackboard;
class GenericKey;
class GOPoolMember;
class IScriptableObjectPoolCVK;
class ISceneObjectPoolKeeperCVK;
class RelationObject;
class TransformCVK;
struct ActorPoolFields;

class Actor : public MainBehaviour,
              public IActor,
              public IVariableBlackboardOwner,
              public IRelationObject,
              public ISceneObjectBeing {
public:
    Actor();
    ~Actor() override;

    // --- the main
    bool OwnsBlackboard() const override { return true; }
    MainTypes MainType() const override { return MainTypes::Actor; }
    IScriptableObjectPool* SOPool() const override;
    ISceneObjectPoolKeeper* GOPool() const override;
    void InitializeIfNot() override;
    void BeginIfNot() override;
    void StopIfNot() override;
    bool IsFinishing() const override { return isFinishing_; }
    const engine::OrderedSet<std::string>& Tags() const override { return tags_; }
    engine::Transform* MovementTransform() const override { return movementTransform_.get(); }
    void SetMovementTransform(engine::Transform* transform) override { movementTransform_ = transform; }

    // --- the actor
    GOPoolMember* PoolMember() const override;
    IVariableBlackboard* VariableBlackboard() const override;
    void PrepareBlackboardIfNot() override;
    void Begin() override { isRunning_ = true; }
    void Stop() override { isRunning_ = false; }
    void Finish() override;
    void SubscribeOnActorDestroyed(ActorAction action) override { onActorDestroyed.Subscribe(std::move(action)); }
    void UnsubscribeOnActorDestroyed(const ActorAction& action) override { onActorDestroyed.Unsubscribe(action); }
    void SubscribeOnActorStopped(ActorAction action) override { onActorStopped.Subscribe(std::move(action)); }
    void UnsubscribeOnActorStopped(const ActorAction& action) override { onActorStopped.Unsubscribe(action); }
    void SubscribeOnActorBegin(ActorAction action) override { onActorBegin.Subscribe(std::move(action)); }
    void UnsubscribeOnActorBegin(const ActorAction& action) override { onActorBegin.Unsubscribe(action); }
    bool CanFinish() const;

    // --- relations, forwarded to the relation object (none: misses, no changes)
    void AddRelation(const RelationKey* key, IRelationObject* object) override;
    void RemoveRelation(const RelationKey* key) override;
    void RemoveAllRelations() override;
    bool HasRelative(const IRelationObject* object) const override;
    void TryAddRelation(const RelationKey* key, IRelationObject* object) override;
    void TryRemoveRelation(const RelationKey* key, IRelationObject* object) override;
    IRelationObject* GetRelation(const RelationKey* key) const override;
    IRelationObject* GetLinkedRelation(const RelationStack& keys) override;
    const RelationMap& Objects() const override;
    bool ContainsKey(const RelationKey* key) const override;
    IMainBehaviour* OwnerMain() const override;
    IActor* OwnerActor() const override;
    IUnit* OwnerUnit() const override { return nullptr; }
    RelationEvent& onRelationAdded() override;
    RelationEvent& onRelationRemoved() override;
    // The authored relation object, else the one on the actor's object.
    kestrun::RelationObject* GetRelationObject() const;

    // --- disposal: the first return-pool subscriber makes the actor listen
    // to its pool member
    const std::string& name() const override { return Component::name(); }
    engine::SceneObject* sceneObject() const override { return Component::sceneObject(); }
    engine::Transform* transform() const override { return Component::transform(); }
    void SubscribeOnReturnPool(Action<ISceneObjectBeing*> action);
    void UnsubscribeOnReturnPool(const Action<ISceneObjectBeing*>& action);

    // --- authored set-up (content sets the fields; these are for code)
    std::vector<StateField>& runningStates() { return runningStates_; }
    std::vector<engine::Ref<GenericKey>>& tagKeys() { return tagKeys_; }
    void SetBlackboard(BaseVariableBlackboard* blackboard);
    void SetPoolMember(GOPoolMember* member);
    void SetRelationObject(kestrun::RelationObject* relationObject);
    void SetMovementTransformCVK(TransformCVK* key);
    void SetPoolFields(bool overridePools, IScriptableObjectPoolCVK* soPool, ISceneObjectPoolKeeperCVK* goPool);

    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<Actor>& t);

    MulticastAction<> onActorInitializedBlackboardBeforeInitializeAction;
    MulticastAction<> onInitialized;
    MulticastAction<> onFinished;
    MulticastAction<IActor*> onActorDestroyed;
    MulticastAction<IActor*> onActorStopped;
    MulticastAction<IActor*> onActorBegin;

protected:
    virtual void InitializeAction() {}
    virtual void FinishAction() {}
    // Enters every running state (initialising sub-states with SOPool),
    // then raises onMainBegin and onActorBegin.
    void CheckoutBegin();
    // Exits the running states that run, then raises onMainStop and onActorStopped.
    void CheckoutStop();
    void OnUpdateDataRecursively() override;
    void SetRunning(bool running) { isRunning_ = running; }

private:
    void ResolvePools();
    void DeriveMovementTransform();
    void InitializeRunningSubStates();
    void OnReturnPool();
    ActorPoolFields& Pools() const;

    engine::OrderedSet<std::string> tags_;
    std::vector<engine::Ref<GenericKey>> tagKeys_;
    engine::Ref<kestrun::RelationObject> relationObject_;
    engine::Ref<engine::Transform> movementTransform_;
    engine::Ref<TransformCVK> movementTransformCVK_;
    bool overridePools_ = false;
    // The pool fields, made in place by actor.cpp: their key classes are too
    // heavy an include for this header, and authored fields need a fixed
    // place in the actor.
    static constexpr size_t kPoolFieldsBytes = 256;
    alignas(8) std::byte pools_[kPoolFieldsBytes];
    std::vector<StateField> runningStates_;
    engine::Ref<BaseVariableBlackboard> kestrunVariableBlackboard_;
    engine::Ref<GOPoolMember> poolMember_;
    bool isFinishing_ = false;
    bool isBlackboardPrepared_ = false;
    bool isRegisteredToPoolMember_ = false;
};

// The simplest kind: Begin enters the running states and then runs; Stop
// exits them and then stops. No guard of its own.
class StrippedActor : public Actor {
public:
    void Begin() override;
    void Stop() override;

    static void Describe(engine::TypeBuilder<StrippedActor>& t) { t.Base<Actor>(); }
};

} // namespace kestrun
