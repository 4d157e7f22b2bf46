/*
 * Declares states that hook into MonoStateComponent through its actor hooks alone, so a main that
 * is not an actor does not reach their code. Their relation keys are held as authored lists.
 */
#pragma once
// States that act on the relations of their main: keep related mains
// running while entered, begin or stop the mains of listed relations, and
// raise bool flags reached through relation fields while entered.

#include <memory>
#include <vector>

#include "engine/core/ordered_set.h"
#include "framework/actors/core/mono_state_component.h"
#include "framework/fields/relation_key.h"
#include "framework/fields/relation_object.h"
#include "framework/variables/variable.h"

namespace kestrun {

// Forward declarations are enough here, since this header uses both types only through pointers.
class boolCVK;
struct RelationBooleanFields;

// Covers both enter and exit, and takes relation changes as the same key and object pair that
// RelationObject raises in its events.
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

    engine::InterfaceRef<IRelationObject> _owned;
    std::vector<engine::Ref<RelationKey>> _ignoredKeys;
    bool _onlyWithKeys = false;
    std::vector<engine::Ref<RelationKey>> _activatedKeys;
    bool _wasInitialized = false;
    // These sets hold bare pointers, while the authored lists above hold Refs to the keys.
    engine::OrderedSet<const RelationKey*> _activatedKeySet;
    engine::OrderedSet<const RelationKey*> _ignoredKeySet;
    bool subscribed_ = false;
};

// Acts on enter only; no exit hook is overridden, so leaving the state undoes nothing here.
class BeginRelationsOnEnterState : public MonoStateComponent {
public:
    // Hands out the list itself, so edits by the caller change the state directly.
    std::vector<engine::Ref<RelationKey>>& relationKeys() { return _relationKeys; }
    static void Describe(engine::TypeBuilder<BeginRelationsOnEnterState>& t);

protected:
    void OnActorEnter() override;

private:
    std::vector<engine::Ref<RelationKey>> _relationKeys;
};

class StopRelationsOnEnterState : public MonoStateComponent {
public:
    std::vector<engine::Ref<RelationKey>>& relationKeys() { return _relationKeys; }
    static void Describe(engine::TypeBuilder<StopRelationsOnEnterState>& t);

protected:
    void OnActorEnter() override;

private:
    std::vector<engine::Ref<RelationKey>> _relationKeys;
};

class RelationBooleanFlagState : public MonoStateComponent {
public:
    RelationBooleanFlagState();
    // Must be defined where RelationBooleanFields is complete, because the unique_ptr deletes it
    // there.
    ~RelationBooleanFlagState() override;
    // A field reading the key from the state's own blackboard.
    void AddLocalFlag(boolCVK* key);
    static void Describe(engine::TypeBuilder<RelationBooleanFlagState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    std::unique_ptr<RelationBooleanFields> fields_;
    // Shared ownership keeps each variable alive for as long as it is listed here.
    std::vector<std::shared_ptr<IVariable<bool>>> _booleans;
};

} // namespace kestrun
