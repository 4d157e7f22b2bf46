/*
 * Fills a global blackboard from remote keys and ties the variables to a typed view that the
 * console can show. The suite's load goes through fixed stages: write the values, bind the view's
 * fields by key ID, publish the view, then call the OnLoadRemoteData hook. A failure in one stage
 * returns at once and undoes nothing. The kit's container shares only the blackboard check and the
 * hook.
 */
#include "game/services/remote/containers/vorn_suite_remote_data_container.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace game {

using Suite = VornSuiteRemoteDataContainerMono;
using Kit = VornKitRemoteDataContainerMono;

namespace {

// Compares IDs, not key objects, and dereferences each entry, so the list must hold no null; the
// load skips empty slots before adding to it.
const kestrun::CustomVariableKey<>* KeyWithId(const std::vector<const kestrun::CustomVariableKey<>*>& keys,
                                              const std::string& id) {
    auto found = std::find_if(keys.begin(), keys.end(), [&](const auto* key) { return key->ID() == id; });
    return found == keys.end() ? nullptr : *found;
}

} // namespace

// The search resumes at the point of removal, so "A_Var_Var" becomes "A", but a "_Var" formed by
// joining the two sides is kept: "_V_Varar" becomes "_Var".
std::string Suite::RemoteNameOfField(std::string fieldName) {
    static const std::string kSuffix = "_Var";
    for (size_t at = fieldName.find(kSuffix); at != std::string::npos; at = fieldName.find(kSuffix, at))
        fieldName.erase(at, kSuffix.size());
    return fieldName;
}

void Suite::LoadRemoteData() {
    engine::Debug::Log(kLoadRemoteDataLine, this);
    kestrun::IVariableBlackboard* blackboard = RemoteDataBlackboard(blackboardKey_.get(), this);
    if (blackboard == nullptr) return;
    std::vector<const kestrun::CustomVariableKey<>*> keysById;
    for (size_t i = 0; i < remoteDataKeys_.size(); ++i) {
        const kestrun::CustomVariableKey<>* key = remoteDataKeys_[i].get();
        if (key == nullptr) {
            engine::Debug::LogError("KEST_VORNSUITE: _remoteDataKeys[" + std::to_string(i) + "] is empty", this);
            continue;
        }
        // Runs before the duplicate test, so when two keys share an ID the second one's value has
        // already been written when the load stops.
        LoadKeyValue(*blackboard, *key, remoteDataProvider_);
        if (KeyWithId(keysById, key->ID()) != nullptr) {
            engine::Debug::LogError("KEST_VORNSUITE: two remote keys have the ID " + key->ID() +
                                        "; the load stops at the second",
                                    this);
            return;
        }
        keysById.push_back(key);
    }
    // Without a view the load still reaches the hook, but publishes no options, since BindView is
    // what adds them.
    if (view_ && !BindView(*blackboard, keysById)) return;
    // The console shares ownership of the view, and this class never takes it out again; a
    // repeated load adds it once more.
    if (view_) DeveloperConsole::AddOptionContainer(view_);
    OnLoadRemoteData();
}

// Works through the fields in the view's order and stops at the first failure, leaving earlier
// fields bound and their options in the console. Keys that no field names are loaded but get no
// option.
bool Suite::BindView(kestrun::IVariableBlackboard& blackboard,
                     const std::vector<const kestrun::CustomVariableKey<>*>& keysById) {
    for (const std::string& field : view_->FieldNames()) {
        const std::string id = RemoteNameOfField(field);
        const kestrun::CustomVariableKey<>* key = KeyWithId(keysById, id);
        if (key == nullptr) {
            engine::Debug::LogError("KEST_VORNSUITE: the view field " + field + " has no remote key with the ID " + id +
                                        "; the load stops there",
                                    this);
            return false;
        }
        std::shared_ptr<kestrun::IVariable<>> variable = blackboard.GetBoxed(*key);
        // Published before Bind is tried, so a field that refuses its variable still leaves that
        // option behind.
        DeveloperConsole::AddOption(key->CreateDebugOption(variable));
        if (!view_->Bind(field, variable)) {
            engine::Debug::LogError("KEST_VORNSUITE: the view field " + field + " does not hold the variable of " + id +
                                        "; the load stops there",
                                    this);
            return false;
        }
    }
    return true;
}

void Suite::Describe(engine::TypeBuilder<Suite>& t) {
    using engine::FieldAccess;
    t.Base<VornRemoteDataContainerMono>()
        .Field<&Suite::blackboardKey_>("_blackboardKey", FieldAccess::Private)
        .Field<&Suite::remoteDataKeys_>("_remoteDataKeys", FieldAccess::Private)
        .Field<&Suite::view_>("_view", FieldAccess::Private);
}

// The lookup serves only as a gate here: a missing blackboard is logged and keeps the hook from
// running.
void Kit::LoadRemoteData() {
    if (RemoteDataBlackboard(blackboardKey_.get(), this) == nullptr) return;
    OnLoadRemoteData();
}

// Looks the blackboard up anew on each call and logs nothing itself, so callers must expect null
// while none is registered.
kestrun::IVariableBlackboard* Kit::Blackboard() const { return kestrun::GlobalBlackboardKeeper::Get(blackboardKey_.get()); }

void Kit::Describe(engine::TypeBuilder<Kit>& t) {
    using engine::FieldAccess;
    t.Base<VornRemoteDataContainerMono>()
        .Field<&Kit::blackboardKey_>("_blackboardKey", FieldAccess::Private)
        .Field<&Kit::exposedKeys_>("_exposedKeys", FieldAccess::Private);
}

} // namespace game
