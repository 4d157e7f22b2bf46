#include "framework/variables/core/global_blackboards.h"

namespace kestrun {

namespace {
// Installed once at registration and kept across test resets, as the
// registration itself is.
GlobalBlackboards::Lookup installedLookup = nullptr;
GlobalBlackboards::Naming installedNaming = nullptr;
} // namespace

void GlobalBlackboards::InstallLookup(Lookup lookup, Naming naming) {
    installedLookup = lookup;
    installedNaming = naming;
}

IVariableBlackboard* GlobalBlackboards::Find(const BlackboardKey* key) {
    if (key == nullptr || installedLookup == nullptr) return nullptr;
    return installedLookup(key);
}

std::string GlobalBlackboards::NameOf(const BlackboardKey* key) {
    if (key == nullptr) return "null";
    return installedNaming != nullptr ? installedNaming(key) : "?";
}

} // namespace kestrun
