#pragma once
// The variables of the small value types that have a class of their own.
// Their change tests are those of CustomVariable<T> (exact for bools, the
// TypeUtility tolerances for vectors and rotations, by text for strings);
// the classes exist so that the factory and code can name them, and the
// 3D vector one sums contributions.

#include <memory>
#include <string>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/variables/contribution_handlers.h"
#include "framework/variables/typed_variable.h"

namespace kestrun {

class BoolVariable : public CustomVariable<bool> {};

// Never chosen by the factory; for code that wants a text variable of its own.
class StringVariable : public CustomVariable<std::string> {};

class Vector2Variable : public CustomVariable<engine::Vector2> {};

class Vector3Variable : public CustomVariable<engine::Vector3> {
public:
    bool ContributionSupported() const override { return true; }
    std::unique_ptr<ContributionHandler<engine::Vector3>> InitializeContribution() override {
        auto handler = std::make_unique<Vector3ContributionHandler>();
        handler->Variable = this;
        handler->SetContribution("Default", _value);
        return handler;
    }
};

class QuaternionVariable : public CustomVariable<engine::Quaternion> {};

} // namespace kestrun
