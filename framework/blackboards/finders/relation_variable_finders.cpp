/*
 * Files the authored setups by key in OnInitialize, then answers each lookup by resolving a
 * relation, an actor or a held blackboard and asking it. Two finders only choose a blackboard in
 * Serving, and their shared base turns that choice into both the fetch and the yes-or-no answer.
 * The third walks its own entries in both methods, since its fetch takes the last match among the
 * check-for-anything entries.
 */
#include "framework/blackboards/finders/relation_variable_finders.h"

#include "framework/blackboards/finders/relation_stack_blackboard.h"

namespace kestrun {

namespace {

// Files value under each key of the setup, skipping null references. The table type is open
// because the finders map keys to different kinds of reference.
void ListKeys(const KeyListSetup& setup, auto& table, const auto& value) {
    // A key listed twice keeps its first entry.
    for (const KeyListSetup::KeyRef& key : setup.Keys())
        if (const CustomVariableKey<>* live = key.get()) table.Insert(VariableKeyHandle(*live), value);
}

IVariableBlackboard* BlackboardOfRelation(const engine::Ref<engine::Component>& relation) {
    // The cast gives null both for an unset relation and for a component that does not implement
    // the interface, so one test covers the two.
    auto* stack = dynamic_cast<IRelationStackBlackboard*>(relation.get());
    return stack == nullptr ? nullptr : stack->GetBlackboard();
}

// The blackboard held in requesting's variable under key; missing is set
// when requesting does not hold that variable at all.
IVariableBlackboard* HeldBlackboard(IVariableBlackboard& requesting, const IVariableBlackboardCVK* key, bool& missing) {
    // A null key counts as missing, and testing it first keeps it from being dereferenced.
    missing = key == nullptr || !requesting.HasKey(*key, true);
    if (missing) return nullptr;
    const auto& variable = requesting.Get(*key, false);
    // Null with missing still false means that the variable exists but holds no blackboard. For a
    // listed key that lets the caller go on to its check-for-anything entries, while missing stops
    // it.
    return variable == nullptr ? nullptr : variable->Value().get();
}

} // namespace

// --- ServingBlackboardFinder

bool ServingBlackboardFinder::FindTypedVariable(IVariableBlackboard& requesting, const TypedKey& key,
                                                const void*& variable) {
    // Cleared first, so that an answer of false leaves null behind.
    variable = nullptr;
    IVariableBlackboard* serving = Serving(requesting, key.key, VariableKeyHandle::Identity(key.key));
    if (serving == nullptr) return false;
    // Serving returns a blackboard only after HasKey has succeeded on it, so the key is not tested
    // again. An override of Serving has to keep that rule.
    variable = serving->FindTyped(key, false);
    return true;
}

bool ServingBlackboardFinder::CanFindVariable(IVariableBlackboard& requesting, const IVariableKeyProvider<>& key) {
    return Serving(requesting, key, VariableKeyHandle(key)) != nullptr;
}

// --- RelativeVariableFinder

void RelativeVariableFinder::OnInitialize() {
    VariableFinder::OnInitialize();
    for (const RelativeSetup& setup : relativeSetups_) {
        if (setup.CheckForAnything)
            checkForAnythingList_.push_back(setup.RelationStack);
        else
            ListKeys(setup, relationStackDictionary_, setup.RelationStack);
    }
}

IVariableBlackboard* RelativeVariableFinder::Serving(IVariableBlackboard& requesting, const IVariableKeyProvider<>& key,
                                                     const VariableKeyHandle& handle) {
    if (const auto* relation = relationStackDictionary_.Find(handle)) {
        IVariableBlackboard* related = BlackboardOfRelation(*relation);
        // Asked with its finders, unlike in the loop below. A key that the related blackboard
        // reaches only through its own finders can therefore be served when listed here, but not
        // through a check-for-anything relation.
        if (related != nullptr && related != &requesting && related->HasKey(key, true)) return related;
    }
    for (const engine::Ref<engine::Component>& relation : checkForAnythingList_) {
        IVariableBlackboard* related = BlackboardOfRelation(relation);
        if (related != nullptr && related != &requesting && related->HasKey(key, false)) return related;
    }
    return nullptr;
}

// --- ActorCVKVariableFinder

void ActorCVKVariableFinder::OnInitialize() {
    VariableFinder::OnInitialize();
    // If two setups list the same key, the actor key of the earlier setup is the one used.
    for (const ActorCVKRelativeSetup& setup : actorCVKRelativeSetups_)
        ListKeys(setup, relationActorDictionary_, setup.ActorCVK);
}

IVariableBlackboard* ActorCVKVariableFinder::Serving(IVariableBlackboard& requesting, const IVariableKeyProvider<>& key,
                                                     const VariableKeyHandle& handle) {
    const auto* actorKey = relationActorDictionary_.Find(handle);
    // Find returns a pointer to the stored reference, so there are two nulls to rule out before
    // the double dereference below: the key is not listed, or its setup names no actor key.
    if (actorKey == nullptr || actorKey->get() == nullptr) return nullptr;
    // The actor is read from the asking blackboard itself, so one setup leads different askers to
    // different actors.
    const auto& actor = requesting.Get(**actorKey, false);
    IVariableBlackboard* serving = actor == nullptr ? nullptr : BlackboardOfActor(actor->Value());
    if (serving == nullptr || serving == &requesting || !serving->HasKey(key, true)) return nullptr;
    return serving;
}

// --- IVariableBlackboardCVKVariableFinder

void IVariableBlackboardCVKVariableFinder::OnInitialize() {
    VariableFinder::OnInitialize();
    for (const IVariableBlackboardCVKRelativeSetup& setup : blackboardCVKSetup_) {
        if (setup.CheckForAnything)
            checkAnythingList_.push_back(setup.BlackboardCVK);
        else
            ListKeys(setup, relationActorDictionary_, setup.BlackboardCVK);
    }
}

bool IVariableBlackboardCVKVariableFinder::FindTypedVariable(IVariableBlackboard& requesting, const TypedKey& key,
                                                             const void*& variable) {
    variable = nullptr;
    if (const auto* listed = relationActorDictionary_.Find(VariableKeyHandle::Identity(key.key))) {
        bool missing = false;
        IVariableBlackboard* held = HeldBlackboard(requesting, listed->get(), missing);
        // No fallback when the variable is missing or holds the asker.
        if (missing || held == &requesting) return false;
        // A null or keyless held blackboard falls through to the entries below.
        if (held != nullptr && held->HasKey(key.key, true)) {
            variable = held->FindTyped(key, false);
            return true;
        }
    }
    // Every entry is asked; the last that has the key serves it.
    bool hit = false;
    // There is no break, so a later hit overwrites an earlier one. With three entries of which the
    // first and third have the key, variable first gets the first one's result and ends with the
    // third one's.
    for (const engine::Ref<IVariableBlackboardCVK>& entry : checkAnythingList_) {
        bool missing = false;
        IVariableBlackboard* held = HeldBlackboard(requesting, entry.get(), missing);
        if (missing || held == nullptr || held == &requesting || !held->HasKey(key.key, true)) continue;
        variable = held->FindTyped(key, false);
        hit = true;
    }
    return hit;
}

bool IVariableBlackboardCVKVariableFinder::CanFindVariable(IVariableBlackboard& requesting,
                                                           const IVariableKeyProvider<>& key) {
    // The stop and fallback rules for a listed key repeat those of FindTypedVariable and must stay
    // equal to them, or a key could be reported as findable and then not be fetched.
    if (const auto* listed = relationActorDictionary_.Find(VariableKeyHandle(key))) {
        bool missing = false;
        IVariableBlackboard* held = HeldBlackboard(requesting, listed->get(), missing);
        if (missing || held == &requesting) return false;
        if (held != nullptr && held->HasKey(key, true)) return true;
    }
    for (const engine::Ref<IVariableBlackboardCVK>& entry : checkAnythingList_) {
        bool missing = false;
        IVariableBlackboard* held = HeldBlackboard(requesting, entry.get(), missing);
        // The first hit is enough here: which entry serves does not change a yes-or-no answer, so
        // the remaining entries are not asked.
        if (!missing && held != nullptr && held != &requesting && held->HasKey(key, true)) return true;
    }
    return false;
}

} // namespace kestrun
