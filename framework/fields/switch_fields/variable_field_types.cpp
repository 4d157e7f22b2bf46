#include "framework/fields/switch_fields/variable_field_types.h"

#include "engine/core/types/type_registry.h"
#include "framework/fields/switch_fields/asset_relation_variable_field.h"
#include "framework/fields/switch_fields/effect_relation_variable_field.h"
#include "framework/fields/switch_fields/numeric_variable_field.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

void RegisterLegacyFieldTypes() {
    using engine::RegisterType;
    // The value types these fields are used with; others describe
    // themselves on first use.
    RegisterType<VariableField<boolCVK>>();
    RegisterType<VariableField<intCVK>>();
    RegisterType<VariableField<floatCVK>>();
    RegisterType<VariableField<Vector2CVK>>();
    RegisterType<VariableField<Vector3CVK>>();
    RegisterType<VariableField<SceneObjectCVK>>();
    RegisterType<VariableField<TransformCVK>>();
    RegisterType<VariableField<RigidbodyCVK>>();
    RegisterType<VariableField<IListSceneObjectCVK, ListOf<SceneObjectRef>, ListOf<SceneObjectRef>>>();
    RegisterType<NumericVariableField>();

    engine::RegisterEnum<EffectMainType>({{"Source", 0}, {"Target", 1}, {"Executor", 2}}, "MainType");
    RegisterType<EffectRelationVariableField<boolCVK>>();
    RegisterType<EffectRelationVariableField<floatCVK>>();
    RegisterType<EffectRelationVariableField<TransformCVK>>();
    RegisterType<EffectRelationVariableField<RigidbodyCVK>>();
    RegisterType<AssetRelationVariableField<floatCVK>>();
    RegisterType<AssetRelationVariableField<Vector3CVK>>();
    RegisterType<AssetRelationVariableField<LayerMaskCVK>>();
    RegisterType<AssetRelationVariableField<TransformCVK>>();
}

} // namespace kestrun
