#pragma once
// Registration of the overriders and appliers of the blackboards library;
// called from RegisterBlackboardTypes().

namespace kestrun {

void RegisterOverriderTypes();

} // namespace kestrun
