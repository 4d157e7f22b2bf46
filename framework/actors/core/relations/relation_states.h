/*
 * Each class does its work in OnActorEnter, after the base class's own enter.
 * RelationActivationState and RelationBooleanFlagState also act in OnActorExit, so they keep what
 * they found on enter as members. The begin and stop states finish within enter and keep only
 * their key list, which has to be filled before the state is entered.
 */
#pragma once
// States that act on the relations of their main: keep related mains
// running while entered, begin or stop the mains of listed relations, and
// raise bool flags reached through relation fields while entered.

#include <memory>
#include <vector>

#include "engine/core/containers/ordered_set.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/fields/relations/relation_object.h"
#include "framework/variables/core/variable.h"

namespace kestrun {

class boolCVK;
struct RelationBooleanFields;

class RelationActivationState : public MonoStateComponent {
public:
    void Configure(std::vector<engine::Ref<RelationKey>> ignoredKeys, bool onlyWithKeys,
                   std::vector<engine::Ref<RelationKey>> activatedKeys);
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<RelationActivationState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    bool Passes(const RelationKey* key) const;
    void OnRelationAdded(const RelationKey* key, IRelationObject* object);
    void OnRelationRemoved(const RelationKey* key, IRelationObject* object);
    void Unsubscribe();

    // Set on every enter, even to null, so exit and unsubscribing act on the object found by the
    // latest enter.
    engine::InterfaceRef<IRelationObject> owned_;
    std::vector<engine::Ref<RelationKey>> ignoredKeys_;
    bool onlyWithKeys_ = false;
    std::vector<engine::Ref<RelationKey>> activatedKeys_;
    bool wasInitialized_ = false;
    // Both sets are filled from the key lists on the first enter, guarded by wasInitialized_, and
    // reused by later enters.
    engine::OrderedSet<const RelationKey*> activatedKeySet_;
    engine::OrderedSet<const RelationKey*> ignoredKeySet_;
    // Stays false when enter finds no relation object, so there is nothing to unsubscribe then.
    bool subscribed_ = false;
};

class BeginRelationsOnEnterState : public MonoStateComponent {
public:
    std::vector<engine::Ref<RelationKey>>& relationKeys() { return relationKeys_; }
    static void Describe(engine::TypeBuilder<BeginRelationsOnEnterState>& t);

protected:
    void OnActorEnter() override;

private:
    std::vector<engine::Ref<RelationKey>> relationKeys_;
};

class StopRelationsOnEnterState : public MonoStateComponent {
public:
    std::vector<engine::Ref<RelationKey>>& relationKeys() { return relationKeys_; }
    static void Describe(engine::TypeBuilder<StopRelationsOnEnterState>& t);

protected:
    void OnActorEnter() override;

private:
    std::vector<engine::Ref<RelationKey>> relationKeys_;
};

class RelationBooleanFlagState : public MonoStateComponent {
public:
    RelationBooleanFlagState();
    ~RelationBooleanFlagState() override;
    // A field reading the key from the state's own blackboard.
    void AddLocalFlag(boolCVK* key);
    static void Describe(engine::TypeBuilder<RelationBooleanFlagState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    // Points to a type that is incomplete here, so the constructor and destructor must be defined
    // in the source file.
    std::unique_ptr<RelationBooleanFields> fields_;
    // The variables raised by the latest enter; shared ownership keeps them alive until exit
    // lowers them.
    std::vector<std::shared_ptr<IVariable<bool>>> booleans_;
};

} // namespace kestrun
