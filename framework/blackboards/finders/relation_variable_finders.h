#pragma once
// Finders that serve keys from the blackboard of something related to the
// asking blackboard; the relation, actor or held blackboard is looked up
// again on every call, and they log nothing.
//
//   RelativeVariableFinder: the relation stack's blackboard; a listed key
//     missing there falls back to the check-for-anything relations, asked
//     without their finders; the first that has the key serves.
//   ActorCVKVariableFinder: the blackboard of the actor held in a variable
//     of the asker; listed keys only, no fallback.
//   IVariableBlackboardCVKVariableFinder: a blackboard held in a variable of
//     the asker; a listed key missing there falls back (unless the variable
//     is missing or holds the asker) to the check-for-anything entries,
//     asked with their finders; the last that has the key serves.
//
// A serving blackboard that turns out to be the asking one is passed over
// (answered false) by all three, so no chain leads back through them.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/containers/ordered_map.h"
#include "framework/blackboards/core/actor_variable.h"
#include "framework/blackboards/core/blackboard_reference.h"
#include "framework/blackboards/finders/key_list_setup.h"
#include "framework/blackboards/finders/variable_finder.h"
#include "framework/blackboards/core/variable_key_handle.h"
#include "framework/variables/keys/typed_variable_key.h"

namespace kestrun {

// A key naming a variable whose value is a blackboard.
class IVariableBlackboardCVK : public CustomVariableKey<BlackboardReference> {
public:
    static void Describe(engine::TypeBuilder<IVariableBlackboardCVK>& t) {
        t.Base<CustomVariableKey<BlackboardReference>>();
    }
};

// A finder that picks one serving blackboard per question and asks it.
class ServingBlackboardFinder : public VariableFinder {
public:
    bool FindTypedVariable(IVariableBlackboard& requesting, const TypedKey& key, const void*& variable) final;
    bool CanFindVariable(IVariableBlackboard& requesting, const IVariableKeyProvider<>& key) final;

    static void Describe(engine::TypeBuilder<ServingBlackboardFinder>& t) { t.Base<VariableFinder>(); }

protected:
    // The blackboard that serves key (handle is key as filed), or null.
    virtual IVariableBlackboard* Serving(IVariableBlackboard& requesting, const IVariableKeyProvider<>& key,
                                         const VariableKeyHandle& handle) = 0;
};

struct RelativeSetup : KeyListSetup {
    // A component answering IRelationStackBlackboard.
    engine::Ref<engine::Component> RelationStack;
    bool CheckForAnything = false;

    bool ShowMergeLists() const { return !CheckForAnything && FromCVKList; }

    static void Describe(engine::TypeBuilder<RelativeSetup>& t) {
        t.Base<KeyListSetup>()
            .Field<&RelativeSetup::RelationStack>("RelationStack")
            .Field<&RelativeSetup::CheckForAnything>("CheckForAnything");
    }
};

class RelativeVariableFinder : public ServingBlackboardFinder {
public:
    std::vector<RelativeSetup>& Setups() { return relativeSetups_; }

    void OnInitialize() override;

    static void Describe(engine::TypeBuilder<RelativeVariableFinder>& t) {
        t.Base<ServingBlackboardFinder>().Field<&RelativeVariableFinder::relativeSetups_>("_relativeSetups",
                                                                                          engine::FieldAccess::Private);
    }

protected:
    IVariableBlackboard* Serving(IVariableBlackboard& requesting, const IVariableKeyProvider<>& key,
                                 const VariableKeyHandle& handle) override;

private:
    std::vector<RelativeSetup> relativeSetups_;
    engine::OrderedMap<VariableKeyHandle, engine::Ref<engine::Component>> relationStackDictionary_;
    std::vector<engine::Ref<engine::Component>> checkForAnythingList_;
};

struct ActorCVKRelativeSetup : KeyListSetup {
    engine::Ref<ActorVariableKey> ActorCVK;

    static void Describe(engine::TypeBuilder<ActorCVKRelativeSetup>& t) {
        t.Base<KeyListSetup>().Field<&ActorCVKRelativeSetup::ActorCVK>("ActorCVK");
    }
};

class ActorCVKVariableFinder : public ServingBlackboardFinder {
public:
    std::vector<ActorCVKRelativeSetup>& Setups() { return actorCVKRelativeSetups_; }

    void OnInitialize() override;

    static void Describe(engine::TypeBuilder<ActorCVKVariableFinder>& t) {
        t.Base<ServingBlackboardFinder>().Field<&ActorCVKVariableFinder::actorCVKRelativeSetups_>(
            "_actorCVKRelativeSetups", engine::FieldAccess::Private);
    }

protected:
    IVariableBlackboard* Serving(IVariableBlackboard& requesting, const IVariableKeyProvider<>& key,
                                 const VariableKeyHandle& handle) override;

private:
    std::vector<ActorCVKRelativeSetup> actorCVKRelativeSetups_;
    engine::OrderedMap<VariableKeyHandle, engine::Ref<ActorVariableKey>> relationActorDictionary_;
};

struct IVariableBlackboardCVKRelativeSetup : KeyListSetup {
    engine::Ref<IVariableBlackboardCVK> BlackboardCVK;
    bool CheckForAnything = false;

    static void Describe(engine::TypeBuilder<IVariableBlackboardCVKRelativeSetup>& t) {
        t.Base<KeyListSetup>()
            .Field<&IVariableBlackboardCVKRelativeSetup::BlackboardCVK>("BlackboardCVK")
            .Field<&IVariableBlackboardCVKRelativeSetup::CheckForAnything>("CheckForAnything");
    }
};

class IVariableBlackboardCVKVariableFinder : public VariableFinder {
public:
    std::vector<IVariableBlackboardCVKRelativeSetup>& Setups() { return blackboardCVKSetup_; }

    void OnInitialize() override;
    bool FindTypedVariable(IVariableBlackboard& requesting, const TypedKey& key, const void*& variable) override;
    bool CanFindVariable(IVariableBlackboard& requesting, const IVariableKeyProvider<>& key) override;

    static void Describe(engine::TypeBuilder<IVariableBlackboardCVKVariableFinder>& t) {
        t.Base<VariableFinder>().Field<&IVariableBlackboardCVKVariableFinder::blackboardCVKSetup_>(
            "_blackboardCVKSetup", engine::FieldAccess::Private);
    }

private:
    std::vector<IVariableBlackboardCVKRelativeSetup> blackboardCVKSetup_;
    engine::OrderedMap<VariableKeyHandle, engine::Ref<IVariableBlackboardCVK>> relationActorDictionary_;
    std::vector<engine::Ref<IVariableBlackboardCVK>> checkAnythingList_;
};

} // namespace kestrun
