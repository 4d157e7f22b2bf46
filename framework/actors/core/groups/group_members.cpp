/*
 * Runs one step over a list of mains and logs membership errors, for the GroupMembers template to
 * call.
 */
#include "framework/actors/core/groups/group_members.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/foundation/pools/default_pool_provider.h"

namespace kestrun::group_steps {

void InitializeEach(const std::vector<IMainBehaviour*>& members) {
    for (IMainBehaviour* main : members) main->InitializeIfNot();
}

// Members pass through the operation one at a time, entered and left before the next, and all of
// them do so before the first BeginIfNot.
void BeginEach(MonoStateComponent* operation, const std::vector<IMainBehaviour*>& members) {
    if (operation != nullptr) {
        auto* sub = dynamic_cast<IInitializedSubState*>(operation);
        // An operation that is an uninitialized sub-state is set up here, before its first
        // checkout.
        if (sub != nullptr && !sub->IsInitialized()) sub->Initialize(DefaultPoolProvider::GetSOPool());
        for (IMainBehaviour* member : members) {
            operation->CheckoutEnter(member);
            operation->CheckoutExit();
        }
    }
    for (IMainBehaviour* main : members) main->BeginIfNot();
}

void StopEach(const std::vector<IMainBehaviour*>& members) {
    for (IMainBehaviour* main : members) main->StopIfNot();
}

void LogAlreadyMember() { engine::Debug::LogError("Actor already exists!"); }

void LogNotMember() { engine::Debug::LogError("Actor doesn't exists!"); }

} // namespace kestrun::group_steps
