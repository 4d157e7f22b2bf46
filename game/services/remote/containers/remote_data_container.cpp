/*
 * Supplies the two steps the containers build their loads from: finding the target blackboard, and
 * moving one key's remote value into it. The first reports a missing blackboard and leaves
 * stopping to the caller, which has to test for null before using the second.
 */
#include "game/services/remote/containers/remote_data_container.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "game/services/remote/providers/remote_data_providers.h"

namespace game {

kestrun::IVariableBlackboard* RemoteDataBlackboard(const kestrun::BlackboardKey* key, const engine::Object* container) {
    kestrun::IVariableBlackboard* blackboard = kestrun::GlobalBlackboardKeeper::Get(key);
    if (blackboard == nullptr)
        engine::Debug::LogError("KEST_VORNSUITE: no global blackboard is registered under " +
                                    (key == nullptr ? std::string("(no key)") : key->BlackboardID()) +
                                    "; the remote data are not loaded",
                                container);
    return blackboard;
}

// The current value is read before the write because it serves as the default of the request. If
// the variable holds 3 and the remote side has no value for the key, the default 3 is what gets
// written back, not 0.
std::shared_ptr<kestrun::IVariable<>> LoadKeyValue(kestrun::IVariableBlackboard& blackboard,
                                                   const kestrun::CustomVariableKey<>& key,
                                                   kestrun::IRemoteDataProvider& provider) {
    // Stays an empty box when the blackboard has no variable for the key yet.
    engine::Boxed current;
    if (blackboard.HasKey(key, false))
        if (std::shared_ptr<kestrun::IVariable<>> variable = blackboard.GetBoxed(key)) current = variable->BoxedValue();
    // The key alone would ask with the zero value and wipe an authored value.
    DefaultingToCurrentValue asking(provider, current);
    blackboard.SetValueOrCreateNewAndSet(key, key.GetRemoteData(asking));
    // Read back from the blackboard so that the caller gets the variable stored there, whether it
    // was just created or already existed.
    return blackboard.GetBoxed(key);
}

} // namespace game
