#pragma once
// The variables of the small value types that have a class of their own.
// Their change tests are those of CustomVariable<T> (exact for bools, the
// TypeUtility tolerances for vectors and rotations, by text for strings);
// the classes exist so that the factory and code can name them, and the
// 3D vector one sums contributions. Each is compiled once, in
// value_variables.cpp, over the typed templates the key families make.

#include <memory>
#include <string>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/variables/contributions/contribution_handlers.h"
#include "framework/variables/core/typed_variable.h"
#include "framework/variables/core/variable_templates.h"

namespace kestrun {

// Made with the scalar keys (bool, text) and the engine keys (the vectors
// and rotations).
KESTRUN_VARIABLE_TEMPLATES(extern, bool)
KESTRUN_VARIABLE_TEMPLATES(extern, std::string)
KESTRUN_VARIABLE_TEMPLATES(extern, engine::Vector2)
KESTRUN_VARIABLE_TEMPLATES(extern, engine::Vector3)
KESTRUN_VARIABLE_TEMPLATES(extern, engine::Quaternion)

class BoolVariable : public CustomVariable<bool> {
public:
    ~BoolVariable() override;
};

// Never chosen by the factory; for code that wants a text variable of its own.
class StringVariable : public CustomVariable<std::string> {
public:
    ~StringVariable() override;
};

class Vector2Variable : public CustomVariable<engine::Vector2> {
public:
    ~Vector2Variable() override;
};

class Vector3Variable : public CustomVariable<engine::Vector3> {
public:
    ~Vector3Variable() override;
    bool ContributionSupported() const override { return true; }
    // A Vector3ContributionHandler seeded with "Default" = the stored value.
    std::unique_ptr<ContributionHandler<engine::Vector3>> InitializeContribution() override;
};

class QuaternionVariable : public CustomVariable<engine::Quaternion> {
public:
    ~QuaternionVariable() override;
};

} // namespace kestrun
