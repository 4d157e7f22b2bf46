/*
 * Keeps the registry of global blackboards in two maps, one by key asset and one by the key's id
 * text. Add writes both and the removals work on both, raising their event once the maps have
 * changed. Lookups read a single map and answer null for a miss or for an engine object that has
 * been destroyed. The maps hold references only and own no blackboard.
 */
#include "framework/blackboards/core/global_blackboard_keeper.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"
#include "framework/foundation/base/reset_hook.h"

namespace kestrun {

namespace {

struct Registry {
    GlobalBlackboardKeeper::BlackboardMap blackboards;
    engine::OrderedMap<std::string, BlackboardReference> stringKeyBlackboards;
    GlobalBlackboardKeeper::KeyEvent onAdded;
    GlobalBlackboardKeeper::KeyEvent onRemoved;
};

Registry& State() {
    // Created on the first call, so code that runs during static initialisation can already use
    // the registry.
    static Registry registry;
    AddResetHookOnce<&GlobalBlackboardKeeper::Reset>();
    return registry;
}

std::string BlackboardText(IVariableBlackboard* blackboard) {
    // A null blackboard fails the cast and falls through to the text "null" below.
    if (const auto* object = dynamic_cast<const engine::Object*>(blackboard)) return object->ToString();
    return blackboard == nullptr ? std::string("null") : blackboard->Name();
}

std::string KeyText(const BlackboardKey* key) { return key == nullptr ? std::string("null") : key->ToString(); }

void Raise(GlobalBlackboardKeeper::KeyEvent& event, const BlackboardKey* key) {
    if (event.HasSubscribers()) event.Invoke(key);
}

} // namespace

// This is the live map, not a copy. It can hold entries whose reference now reads null, and adding
// or removing changes it under a caller that is walking it.
const GlobalBlackboardKeeper::BlackboardMap& GlobalBlackboardKeeper::AllBlackboards() { return State().blackboards; }

void GlobalBlackboardKeeper::Add(const BlackboardKey* key, IVariableBlackboard* blackboard) {
    // Only a null key is refused. A null blackboard is stored, and lookups then answer it like a
    // miss.
    if (key == nullptr) {
        engine::Debug::LogError("A global blackboard needs a key: " + BlackboardText(blackboard));
        return;
    }
    engine::Debug::Log("Added Global Blackboard Key = " + KeyText(key) + " BB = " + BlackboardText(blackboard));
    Registry& registry = State();
    // An earlier entry is replaced without a removed event. If keys A and B both carry the id "x"
    // and are added in that order, each key finds its own blackboard, while "x" finds B's.
    registry.blackboards[key] = BlackboardReference(blackboard);
    registry.stringKeyBlackboards[key->BlackboardID()] = BlackboardReference(blackboard);
    Raise(registry.onAdded, key);
}

// Erases by key and id whichever blackboard is held there, and raises the event even when nothing
// was found.
void GlobalBlackboardKeeper::Remove(const BlackboardKey* key) {
    if (key == nullptr) return;
    engine::Debug::Log("Removed Global Blackboard Key = " + KeyText(key));
    Registry& registry = State();
    registry.blackboards.Erase(key);
    registry.stringKeyBlackboards.Erase(key->BlackboardID());
    Raise(registry.onRemoved, key);
}

// Checks each map by itself, because the id entry may have passed to another blackboard. With A
// and B sharing the id "x" and B added last, removing A's blackboard erases the entry of key A and
// leaves "x" to B. The blackboard must not read as destroyed yet, since its reference would then
// give null and match nothing.
void GlobalBlackboardKeeper::RemoveIfRegistered(const BlackboardKey* key, const IVariableBlackboard* blackboard) {
    if (key == nullptr || blackboard == nullptr) return;
    Registry& registry = State();
    bool removed = false;
    if (const BlackboardReference* held = registry.blackboards.Find(key); held != nullptr && held->get() == blackboard)
        removed = registry.blackboards.Erase(key);
    const std::string id = key->BlackboardID();
    if (const BlackboardReference* held = registry.stringKeyBlackboards.Find(id);
        held != nullptr && held->get() == blackboard)
        removed = registry.stringKeyBlackboards.Erase(id) || removed;
    // With no entry of its own the blackboard leaves no log line and raises no event.
    if (!removed) return;
    engine::Debug::Log("Removed Global Blackboard Key = " + KeyText(key));
    Raise(registry.onRemoved, key);
}

// Goes through Get, so an entry whose blackboard was destroyed counts as absent although it is
// still in the map.
bool GlobalBlackboardKeeper::Contains(const BlackboardKey* key) { return Get(key) != nullptr; }

bool GlobalBlackboardKeeper::Contains(const std::string& id) { return Get(id) != nullptr; }

IVariableBlackboard* GlobalBlackboardKeeper::Get(const BlackboardKey* key) {
    const BlackboardReference* held = State().blackboards.Find(key);
    return held == nullptr ? nullptr : held->get();
}

IVariableBlackboard* GlobalBlackboardKeeper::Get(const std::string& id) {
    const BlackboardReference* held = State().stringKeyBlackboards.Find(id);
    return held == nullptr ? nullptr : held->get();
}

std::shared_ptr<IVariable<>> GlobalBlackboardKeeper::GetVariableBoxed(const BlackboardKey* key,
                                                                      const IVariableKeyProvider<>& variableKey) {
    // Null can mean that no live blackboard is registered, or be the answer of the blackboard
    // itself.
    IVariableBlackboard* blackboard = Get(key);
    return blackboard == nullptr ? nullptr : blackboard->GetBoxed(variableKey);
}

std::shared_ptr<IVariable<>> GlobalBlackboardKeeper::GetVariableBoxed(const std::string& id,
                                                                      const IVariableKeyProvider<>& variableKey) {
    IVariableBlackboard* blackboard = Get(id);
    return blackboard == nullptr ? nullptr : blackboard->GetBoxed(variableKey);
}

GlobalBlackboardKeeper::KeyEvent& GlobalBlackboardKeeper::onBlackboardAdded() { return State().onAdded; }

GlobalBlackboardKeeper::KeyEvent& GlobalBlackboardKeeper::onBlackboardRemoved() { return State().onRemoved; }

// Empties the maps without raising onRemoved for their entries. The subscribers are dropped as
// well, so they have to subscribe again afterwards.
void GlobalBlackboardKeeper::Reset() {
    Registry& registry = State();
    registry.blackboards.Clear();
    registry.stringKeyBlackboards.Clear();
    registry.onAdded.Clear();
    registry.onRemoved.Clear();
}

} // namespace kestrun
