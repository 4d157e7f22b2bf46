// The descriptions of the key families' value types, made once here for
// every file that includes a family (see KESTRUN_EXTERN_VALUE_TYPE_OF).

#include "framework/variables/collection_key_classes.h"
#include "framework/variables/engine_keys.h"
#include "framework/variables/framework_keys.h"
#include "framework/variables/scalar_keys.h"

#define KESTRUN_INSTANTIATE_VALUE_TYPE_OF(Name, ...) \
    template const ::engine::TypeInfo& engine::TypeOf<::kestrun::Name::ValueT>();
KESTRUN_ENGINE_KEYS(KESTRUN_INSTANTIATE_VALUE_TYPE_OF)
KESTRUN_INSTANTIATE_VALUE_TYPE_OF(TransformCVK)
KESTRUN_FRAMEWORK_KEYS(KESTRUN_INSTANTIATE_VALUE_TYPE_OF)
KESTRUN_PARSING_KEYS(KESTRUN_INSTANTIATE_VALUE_TYPE_OF)
KESTRUN_NUMERIC_KEYS(KESTRUN_INSTANTIATE_VALUE_TYPE_OF)

// Two collection keys may hold one type: the family's list of held types
// names each once.
using namespace kestrun;
#define KESTRUN_INSTANTIATE_COLLECTION_TYPE_OF(...) template const ::engine::TypeInfo& engine::TypeOf<__VA_ARGS__>();
KESTRUN_COLLECTION_KEY_VALUES(KESTRUN_INSTANTIATE_COLLECTION_TYPE_OF)
