#pragma once
// Dictionaries that serve as variable value types under their own names
// (the inventory keeps its item counts in a StringIntDictionary).

#include <string>

#include "engine/core/ordered_map.h"
#include "framework/foundation/base/main_behaviour_interface.h"

namespace kestrun {

using MainToFloatDictionary = engine::OrderedMap<const IMainBehaviour*, float>;
using MainToIntDictionary = engine::OrderedMap<const IMainBehaviour*, int>;
using StringIntDictionary = engine::OrderedMap<std::string, int>;

} // namespace kestrun
