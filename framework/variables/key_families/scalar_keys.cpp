/*
 * Instantiates the scalar keys' templates once and defines the destructors that place their
 * vtables here.
 */
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

KESTRUN_PARSING_KEYS(KESTRUN_INSTANTIATE_SCALAR_KEY)
KESTRUN_NUMERIC_KEYS(KESTRUN_INSTANTIATE_SCALAR_KEY)
KESTRUN_PARSING_KEYS(KESTRUN_ANCHOR_KEY)
floatCVK::~floatCVK() = default;
intCVK::~intCVK() = default;

} // namespace kestrun
