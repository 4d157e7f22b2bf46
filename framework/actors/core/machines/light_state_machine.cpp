/*
 * Logs an identifier that matched no state, together with the readable name of the given type.
 */
#include "framework/actors/core/machines/light_state_machine.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

void LogUnrecognizedLightState(const std::string& idText, const std::type_info& stateType) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter; if it fails, the
    // raw type name is logged.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(stateType.name(), nullptr, nullptr, &status),
                                                     std::free);
    const std::string typeName = status == 0 && demangled ? demangled.get() : stateType.name();
    engine::Debug::LogError("Unrecognized id = " + idText + " by " + typeName);
}

} // namespace kestrun
