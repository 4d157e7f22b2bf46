#pragma once
// The key class and overrider of the float operator component, so that
// states and effects of an actor find the component through a variable:
//
//   FloatVariableOperatorComponentCVK   keys engine::Ref<FloatVariableOperatorComponent>
//   FloatVariableOperatorVBO            installs one create field (_field)
//
// Both are made and registered in float_operator_keys.cpp only.

#include "engine/core/objects/object.h"
#include "framework/fields/operators/float_variable_operator_component.h"
#include "framework/fields/create_fields/typed_create_overriders.h"
#include "framework/variables/keys/key_class_macros.h"

namespace kestrun {

#define KESTRUN_FLOAT_OPERATOR_KEYS(X) \
    X(FloatVariableOperatorComponentCVK, PLAIN, engine::Ref<FloatVariableOperatorComponent>)

KESTRUN_FLOAT_OPERATOR_KEYS(KESTRUN_DECLARE_KEY)

KESTRUN_DECLARE_SINGULAR_VBO(FloatVariableOperatorVBO, FloatVariableOperatorComponentCVK)

// The float operator component, its key class, variable class and
// overrider, and the text filter of actor enters and exits.
void RegisterVariableOperatorTypes();

} // namespace kestrun
