#pragma once
// Registration of the blackboards' types (components, key assets, the
// value types code-built blackboards make variables of by type at run time).

namespace kestrun {

void RegisterBlackboardTypes();

} // namespace kestrun
