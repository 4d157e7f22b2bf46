/*
 * Makes the relation keys, stack holders, relation fields, variable fields and the field option
 * names known to the type registry. It all happens in one function, which ends by calling the
 * registration of further field types.
 */
#include "engine/core/types/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "framework/fields/field_types.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/fields/relations/relation_variable_field_ref.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/fields/var_field/var_field_list.h"
#include "framework/fields/switch_fields/variable_field_types.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

void RegisterRelationFieldTypes() {
    using engine::RegisterType;
    RegisterType<RelationKey>();
    RegisterType<RelationStackDefinition>();
    RegisterType<RelationStackDefinitionSetup>();
    RegisterType<ExactRelationStackDefinitionSetup>();
    // The value types the relation fields are used with; others describe
    // themselves on first use.
    RegisterType<RelationVariableField<boolCVK>>();
    // Each instantiation of a field template is a separate type, so registering the bool form does
    // nothing for the int form; every value type needs its own line.
    RegisterType<RelationVariableField<intCVK>>();
    RegisterType<RelationVariableField<floatCVK>>();
    RegisterType<RelationVariableField<Vector3CVK>>();
    RegisterType<RelationVariableField<QuaternionCVK>>();
    RegisterType<RelationVariableField<stringCVK>>();
    RegisterType<RelationVariableFieldRef<stringCVK>>();
    // The values are separate bits and can be combined: Global with ByActor is 4 + 16 = 20, which
    // no other combination of these names gives. They are written as literals, so a changed value
    // in the enum itself has to be repeated here.
    engine::RegisterEnum<VariableFieldOptions>({{"None", 0},
                                                {"FromRelation", 2},
                                                {"Global", 4},
                                                {"Direct", 8},
                                                {"ByActor", 16},
                                                {"IntentionalNull", 32},
                                                {"CanBeAddedAtRuntime", 64},
                                                {"ByMain", 128},
                                                {"CanBeNull", 256}},
                                               "VariableFieldOptions");
    // These forms take Vector2CVK as well, which the relation fields above do not list.
    RegisterType<VarField<boolCVK>>();
    RegisterType<VarField<intCVK>>();
    RegisterType<VarField<floatCVK>>();
    RegisterType<VarField<Vector2CVK>>();
    RegisterType<VarField<Vector3CVK>>();
    RegisterType<VarField<QuaternionCVK>>();
    RegisterType<VarField<stringCVK>>();
    RegisterType<VarFieldList<floatCVK>>();
    RegisterLegacyFieldTypes();
}

} // namespace kestrun
