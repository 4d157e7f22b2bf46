#pragma once
// The key of a variable holding an agent's path seeker (the navigation
// library's component that runs its path requests); registered with the
// path-finding types.

#include "engine/core/objects/object.h"
#include "engine/navigation/seeker.h"
#include "framework/variables/keys/key_class_macros.h"

namespace kestrun {

using SeekerRef = engine::Ref<engine::Seeker>;

#define KESTRUN_PATHFINDING_KEYS(X) X(SeekerCVK, FIELD, SeekerRef)

KESTRUN_PATHFINDING_KEYS(KESTRUN_DECLARE_KEY)

} // namespace kestrun
