#include "framework/variables/global_blackboards.h"

namespace kestrun {

namespace {
// Installed once at registration and kept across test resets, as the
// registration itself is.
GlobalBlackboards::Lookup installedLookup = nullptr;
} // namespace

void GlobalBlackboards::InstallLookup(Lookup lookup) { installedLookup = lookup; }

IVariableBlackboard* GlobalBlackboards::Find(const BlackboardKey* key) {
    if (key == nullptr || installedLookup == nullptr) return nullptr;
    return installedLookup(key);
}

} // namespace kestrun
