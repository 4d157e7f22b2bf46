/*
 * Reads the application-injected flag from a global blackboard, with availability asked separately
 * so that a missing flag can be told from a false one.
 */
#include "game/services/ads/providers/global_injected_flag.h"

#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace game {

bool GlobalInjectedFlag::IsAvailable() const {
    return Flag.Key && kestrun::GlobalBlackboardKeeper::Get(Flag.BlackboardKey.get()) != nullptr;
}

bool GlobalInjectedFlag::Value() const {
    // Leaves before Key is dereferenced; an unset key or unregistered board reads as false.
    if (!IsAvailable()) return false;
    auto variable = Flag.Key->GetGlobal(Flag.BlackboardKey.get());
    return variable != nullptr && variable->Value();
}

void GlobalInjectedFlag::Describe(engine::TypeBuilder<GlobalInjectedFlag>& t) {
    t.Implements<kestrun::IApplicationInjectedFlag>().Field<&GlobalInjectedFlag::Flag>("Flag");
}

} // namespace game
