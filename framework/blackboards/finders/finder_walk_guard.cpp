/*
 * Keeps one program-wide stack of running finder walks, to which a guard adds its pair only if
 * that pair is absent and there is room. Guards must end in reverse order of creation, as scoped
 * locals do, because the destructor removes whichever pair is last.
 */
#include "framework/blackboards/finders/finder_walk_guard.h"

#include <utility>
#include <vector>

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

namespace {

// The walks in progress, innermost last; empty between lookups.
std::vector<std::pair<const IVariableBlackboard*, const void*>>& Chain() {
    static std::vector<std::pair<const IVariableBlackboard*, const void*>> chain;
    return chain;
}

} // namespace

FinderWalkGuard::FinderWalkGuard(const IVariableBlackboard& blackboard, const void* keyIdentity,
                                 const std::string& blackboardName, const std::string& keyId) {
    auto& chain = Chain();
    const std::pair<const IVariableBlackboard*, const void*> walk(&blackboard, keyIdentity);
    for (const auto& entry : chain) {
        if (entry == walk) {
            engine::Debug::LogError("Variable finders of " + blackboardName + " lead back to it for key " + keyId);
            return;
        }
    }
    // With 63 walks running one more still enters; with 64 it is refused.
    if (static_cast<int>(chain.size()) >= kMaxDepth) {
        engine::Debug::LogError("Variable finders of " + blackboardName + " go deeper than 64 for key " + keyId);
        return;
    }
    chain.push_back(walk);
    entered_ = true;
}

FinderWalkGuard::~FinderWalkGuard() {
    // A refused guard pushed nothing, so popping here would drop an outer walk's pair.
    if (entered_) Chain().pop_back();
}

} // namespace kestrun
