/*
 * Defines the keys for single parsed and numeric values and registers them; floatCVK and intCVK
 * have their members written out, so RegisterScalarKeys registers them by name beside the key
 * list.
 */
#include "framework/variables/scalar_keys.h"

namespace kestrun {

KESTRUN_PARSING_KEYS(KESTRUN_INSTANTIATE_SCALAR_KEY)
KESTRUN_NUMERIC_KEYS(KESTRUN_INSTANTIATE_SCALAR_KEY)
KESTRUN_PARSING_KEYS(KESTRUN_DEFINE_KEY)

floatCVK::~floatCVK() = default;
void floatCVK::Describe(engine::TypeBuilder<floatCVK>& t) { t.Base<ParsingKey<float, &ParseFloat>>(); }
KESTRUN_DEFINE_PAIR_FIELD(floatCVK)
intCVK::~intCVK() = default;
void intCVK::Describe(engine::TypeBuilder<intCVK>& t) { t.Base<ParsingKey<int, &ParseInt>>(); }

void RegisterScalarKeys() {
    KESTRUN_PARSING_KEYS(KESTRUN_REGISTER_KEY)
    engine::RegisterType<floatCVK>();
    engine::RegisterType<intCVK>();
}

} // namespace kestrun
