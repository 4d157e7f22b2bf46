// The descriptions of the parsing keys and of their value types, and their
// registration.

#include "framework/variables/key_families/scalar_keys.h"

KESTRUN_PARSING_KEYS(KESTRUN_INSTANTIATE_VALUE_TYPE_OF)
KESTRUN_NUMERIC_KEYS(KESTRUN_INSTANTIATE_VALUE_TYPE_OF)

namespace kestrun {

KESTRUN_PARSING_KEYS(KESTRUN_DESCRIBE_KEY)
void floatCVK::Describe(engine::TypeBuilder<floatCVK>& t) { t.Base<ParsingKey<float, &ParseFloat>>(); }
KESTRUN_DEFINE_PAIR_FIELD(floatCVK)
void intCVK::Describe(engine::TypeBuilder<intCVK>& t) { t.Base<ParsingKey<int, &ParseInt>>(); }

void RegisterScalarKeys() {
    KESTRUN_PARSING_KEYS(KESTRUN_REGISTER_KEY)
    engine::RegisterType<floatCVK>();
    engine::RegisterType<intCVK>();
}

} // namespace kestrun
