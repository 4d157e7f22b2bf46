#pragma once
// Finders that serve keys from a global blackboard, or from the blackboard
// of an actor held in a variable of a global blackboard. Listed keys are
// served only by their setup's blackboard; every other key by the first
// check-for-anything setup whose blackboard has it (asked with its finders).
// The serving blackboard is looked up in the registry on every call, so a
// blackboard registered later, or another actor in the actor variable, is
// used at the next lookup. An unregistered blackboard, a missing actor and
// the asking blackboard itself all answer false.

#include <vector>

#include "engine/core/containers/ordered_map.h"
#include "framework/blackboards/core/actor_variable.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/finders/key_list_setup.h"
#include "framework/blackboards/finders/variable_finder.h"
#include "framework/blackboards/core/variable_key_handle.h"

namespace kestrun {

struct GlobalVariableFindSetup : KeyListSetup {
    engine::Ref<kestrun::BlackboardKey> BlackboardKey;
    bool CheckForAnything = false;
    // Ask the blackboard of the actor held under FromActorCVK in the global blackboard.
    bool FromActor = false;
    engine::Ref<ActorVariableKey> FromActorCVK;

    bool ShowMergeLists() const { return !CheckForAnything && FromCVKList; }

    static void Describe(engine::TypeBuilder<GlobalVariableFindSetup>& t) {
        t.Base<KeyListSetup>()
            .Field<&GlobalVariableFindSetup::BlackboardKey>("BlackboardKey")
            .Field<&GlobalVariableFindSetup::CheckForAnything>("CheckForAnything")
            .Field<&GlobalVariableFindSetup::FromActor>("FromActor")
            .Field<&GlobalVariableFindSetup::FromActorCVK>("FromActorCVK");
    }
};

// The tables and lookups both global finders share.
class GlobalFinderTables {
public:
    struct Usage {
        engine::Ref<kestrun::BlackboardKey> Key;
        bool FromActor = false;
        engine::Ref<ActorVariableKey> FromActorCVK;
    };

    void Build(const std::vector<GlobalVariableFindSetup>& setups);
    bool Find(IVariableBlackboard& requesting, const TypedKey& key, const void*& variable) const;
    bool CanFind(IVariableBlackboard& requesting, const IVariableKeyProvider<>& key) const;

private:
    // The blackboard to ask for usage, or null when it cannot serve.
    static IVariableBlackboard* Serving(const Usage& usage, const IVariableBlackboard& requesting);
    static void ReportUnregistered(const Usage& usage);

    engine::OrderedMap<VariableKeyHandle, Usage> globalBlackboardDictionary_;
    std::vector<Usage> checkForAnythingDictionary_;
};

// The finder operations over the shared tables, for either finder base.
template <class FinderBase>
class GlobalFinderOf : public FinderBase {
public:
    std::vector<GlobalVariableFindSetup>& Setups() { return globalVariableFindSetups_; }

    void OnInitialize() override { tables_.Build(globalVariableFindSetups_); }
    bool FindTypedVariable(IVariableBlackboard& requesting, const TypedKey& key, const void*& variable) override {
        return tables_.Find(requesting, key, variable);
    }
    bool CanFindVariable(IVariableBlackboard& requesting, const IVariableKeyProvider<>& key) override {
        return tables_.CanFind(requesting, key);
    }

    static void Describe(engine::TypeBuilder<GlobalFinderOf>& t) {
        t.template Base<FinderBase>().template Field<&GlobalFinderOf::globalVariableFindSetups_>(
            "_globalVariableFindSetups", engine::FieldAccess::Private);
    }

private:
    std::vector<GlobalVariableFindSetup> globalVariableFindSetups_;
    GlobalFinderTables tables_;
};

class GlobalVariableFinder : public GlobalFinderOf<VariableFinder> {
public:
    static void Describe(engine::TypeBuilder<GlobalVariableFinder>& t) { t.Base<GlobalFinderOf<VariableFinder>>(); }
};

// One asset serves every blackboard that lists it from the same tables.
class SOGlobalVariableFinder : public GlobalFinderOf<SOVariableFinder> {
public:
    static void Describe(engine::TypeBuilder<SOGlobalVariableFinder>& t) { t.Base<GlobalFinderOf<SOVariableFinder>>(); }
};

} // namespace kestrun
