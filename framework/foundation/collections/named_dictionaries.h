#pragma once
// Dictionaries that serve as variable value types under their own names
// (the inventory keeps its item counts in a StringIntDictionary). Mains
// are held by weak handle: an entry of a destroyed main reads null instead
// of dangling.

#include <string>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/containers/ordered_map.h"
#include "framework/foundation/base/main_behaviour_interface.h"

namespace kestrun {

using MainToFloatDictionary = engine::OrderedMap<engine::InterfaceRef<IMainBehaviour>, float>;
using MainToIntDictionary = engine::OrderedMap<engine::InterfaceRef<IMainBehaviour>, int>;
using StringIntDictionary = engine::OrderedMap<std::string, int>;

} // namespace kestrun
