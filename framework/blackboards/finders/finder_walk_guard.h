#pragma once
// Cuts finder chains that lead back to a blackboard already asking for the
// same key (a global blackboard whose finder names the asker, an actor
// whose blackboard is the asker's): without it such content recurses
// without end. Each walk over a blackboard's finders enters the pair
// (blackboard, key) for its duration; entering a pair already on the chain,
// or a chain 64 walks deep, is refused with an error log.
//
//   FinderWalkGuard walk(*this, key.VariableID(), &key);
//   if (!walk.Entered()) return false;   // answer as not found

#include <string>

namespace kestrun {

class IVariableBlackboard;

class FinderWalkGuard {
public:
    static constexpr int kMaxDepth = 64;

    FinderWalkGuard(const IVariableBlackboard& blackboard, const void* keyIdentity, const std::string& blackboardName,
                    const std::string& keyId);
    ~FinderWalkGuard();
    FinderWalkGuard(const FinderWalkGuard&) = delete;
    FinderWalkGuard& operator=(const FinderWalkGuard&) = delete;

    bool Entered() const { return entered_; }

private:
    bool entered_ = false;
};

} // namespace kestrun
