#include "framework/variables/scalar_keys.h"

namespace kestrun {

void RegisterScalarKeys() {
    KESTRUN_PARSING_KEYS(KESTRUN_REGISTER_KEY)
    engine::RegisterType<floatCVK>();
    engine::RegisterType<intCVK>();
}

} // namespace kestrun
