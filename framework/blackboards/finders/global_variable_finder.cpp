/*
 * Sorts the authored setups into a table from key to usage and an ordered list of
 * check-for-anything usages, then answers lookups from the two. A key found in the table is
 * settled there, hit or miss, and only unlisted keys reach the list. Until Build has run both are
 * empty and every lookup answers false.
 */
#include "framework/blackboards/finders/global_variable_finder.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace kestrun {

void GlobalFinderTables::Build(const std::vector<GlobalVariableFindSetup>& setups) {
    for (const GlobalVariableFindSetup& setup : setups) {
        const Usage usage{setup.BlackboardKey, setup.FromActor, setup.FromActorCVK};
        if (setup.CheckForAnything) {
            // The setup's own key list is not read in this case. Setups keep their authored order
            // here, which is the order they are asked in.
            checkForAnythingDictionary_.push_back(usage);
            continue;
        }
        // A key listed twice keeps its first usage.
        for (const KeyListSetup::KeyRef& key : setup.Keys())
            if (const CustomVariableKey<>* live = key.get())
                globalBlackboardDictionary_.Insert(VariableKeyHandle(*live), usage);
    }
}

IVariableBlackboard* GlobalFinderTables::Serving(const Usage& usage, const IVariableBlackboard& requesting) {
    IVariableBlackboard* global = GlobalBlackboardKeeper::Get(usage.Key.get());
    // This test comes before the FromActor branch, so a global blackboard that is itself asking
    // gets null even where the usage would lead on to an actor's blackboard.
    if (global == nullptr || global == &requesting) return nullptr;
    if (!usage.FromActor) return global;
    const ActorVariableKey* actorKey = usage.FromActorCVK.get();
    if (actorKey == nullptr) return nullptr;
    const auto& actor = global->Get(*actorKey, false);
    IVariableBlackboard* serving = actor == nullptr ? nullptr : BlackboardOfActor(actor->Value());
    // An actor whose blackboard is the asker would only ask this finder again.
    return serving == &requesting ? nullptr : serving;
}

// A fetch through a blackboard key that names nothing registered says so;
// the asking blackboard then logs its own miss.
void GlobalFinderTables::ReportUnregistered(const Usage& usage) {
    if (GlobalBlackboardKeeper::Get(usage.Key.get()) != nullptr) return;
    const BlackboardKey* blackboardKey = usage.Key.get();
    engine::Debug::LogError("VariableFinder: no global blackboard is registered under BlackboardKey = " +
                            (blackboardKey != nullptr ? blackboardKey->name() : std::string("null")));
}

bool GlobalFinderTables::Find(IVariableBlackboard& requesting, const TypedKey& key, const void*& variable) const {
    variable = nullptr;
    if (const Usage* usage = globalBlackboardDictionary_.Find(VariableKeyHandle::Identity(key.key))) {
        ReportUnregistered(*usage);
        IVariableBlackboard* serving = Serving(*usage, requesting);
        // Returning here, rather than going on to the list, is what binds a listed key to its own
        // setup.
        if (serving == nullptr || !serving->HasKey(key.key, true)) return false;
        // True rests on HasKey alone, whatever pointer FindTyped gives.
        variable = serving->FindTyped(key, false);
        return true;
    }
    for (const Usage& usage : checkForAnythingDictionary_) {
        // Logged for each usage passed on the way. If the first is unregistered, the second lacks
        // the key and the third has it, the first is logged, the third serves and a fourth is not
        // asked.
        ReportUnregistered(usage);
        IVariableBlackboard* serving = Serving(usage, requesting);
        if (serving == nullptr || !serving->HasKey(key.key, true)) continue;
        variable = serving->FindTyped(key, false);
        return true;
    }
    return false;
}

// Takes the same path as Find but logs no unregistered blackboard, so asking whether a key exists
// stays quiet. The two must change together, or they would disagree about a key.
bool GlobalFinderTables::CanFind(IVariableBlackboard& requesting, const IVariableKeyProvider<>& key) const {
    if (const Usage* usage = globalBlackboardDictionary_.Find(VariableKeyHandle(key))) {
        IVariableBlackboard* serving = Serving(*usage, requesting);
        return serving != nullptr && serving->HasKey(key, true);
    }
    for (const Usage& usage : checkForAnythingDictionary_) {
        IVariableBlackboard* serving = Serving(usage, requesting);
        if (serving != nullptr && serving->HasKey(key, true)) return true;
    }
    return false;
}

} // namespace kestrun
