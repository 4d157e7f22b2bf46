#pragma once
// The full name of a described class template: its name and the full names
// of its arguments ("SignalingList<Int32,Int32>"), so that two instances
// never share the name the value form looks types up by.

#include <string>
#include <string_view>

#include "engine/core/types/type_builder.h"

namespace kestrun {

template <class... Ts>
std::string GenericFullName(std::string_view name) {
    std::string out(name);
    out += '<';
    bool first = true;
    ((out += first ? "" : ",", out += engine::TypeOf<Ts>().fullName, first = false), ...);
    out += '>';
    return out;
}

} // namespace kestrun
