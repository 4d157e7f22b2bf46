#include "framework/variables/variable_types.h"

#include "engine/core/scene/layer_mask.h"
#include "engine/core/types/type_registry.h"
#include "framework/variables/collections/collection_keys.h"
#include "framework/variables/keys/custom_variable_key.h"

namespace kestrun {

// One per family, each in its family's .cpp so they compile apart.
void RegisterScalarKeys();
void RegisterEngineKeys();
void RegisterFrameworkKeys();
void RegisterCollectionKeys();

namespace {
// The engine leaves the layer mask undescribed; keys need it as the value
// type it is.
void DescribeLayerMask(engine::TypeBuilder<engine::LayerMask>& t) {
    t.ValueType().Field<&engine::LayerMask::value>("value");
}
} // namespace

void RegisterVariableTypes() {
    engine::RegisterType<engine::LayerMask>("LayerMask", &DescribeLayerMask);
    engine::RegisterType<CustomVariableKey<>>();
    engine::RegisterType<CVKList>();
    RegisterScalarKeys();
    RegisterEngineKeys();
    RegisterFrameworkKeys();
    RegisterCollectionKeys();
}

} // namespace kestrun
