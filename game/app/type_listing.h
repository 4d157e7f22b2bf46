#pragma once
// The content reference: every registered type with its content name, kind,
// base and authored fields, read from the run-time type registry.

#include <string>
#include <string_view>

namespace game {

// Types whose content name contains filter (case ignored; empty: all), in
// registration order. Collections and holders are left out: they are named
// by what they hold.
std::string ListTypes(std::string_view filter = {});

} // namespace game
