#include "framework/variables/scalar_keys.h"

namespace kestrun {

KESTRUN_PARSING_KEYS(KESTRUN_INSTANTIATE_SCALAR_KEY)
KESTRUN_NUMERIC_KEYS(KESTRUN_INSTANTIATE_SCALAR_KEY)
KESTRUN_PARSING_KEYS(KESTRUN_DEFINE_KEY)
KESTRUN_NUMERIC_KEYS(KESTRUN_DEFINE_KEY)

void RegisterScalarKeys() {
    KESTRUN_PARSING_KEYS(KESTRUN_REGISTER_KEY)
    engine::RegisterType<floatCVK>();
    engine::RegisterType<intCVK>();
}

} // namespace kestrun
