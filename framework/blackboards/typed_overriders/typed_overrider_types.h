#pragma once
// Registration of the ready-made typed overriders of the blackboards library.

namespace kestrun {

void RegisterTypedOverriderTypes();

} // namespace kestrun
