/*
 * Defines the destructors out of line and builds the handler that sums a 3D vector variable's
 * contributions.
 */
#include "framework/variables/core/value_variables.h"

namespace kestrun {

BoolVariable::~BoolVariable() = default;
StringVariable::~StringVariable() = default;
Vector2Variable::~Vector2Variable() = default;
QuaternionVariable::~QuaternionVariable() = default;
Vector3Variable::~Vector3Variable() = default;

std::unique_ptr<ContributionHandler<engine::Vector3>> Vector3Variable::InitializeContribution() {
    auto handler = std::make_unique<Vector3ContributionHandler>();
    handler->Variable = this;
    // Keeps the existing value in the sum: stored (1,0,0) plus (0,2,0) under another tag gives
    // (1,2,0).
    handler->SetContribution("Default", value_);
    return handler;
}

} // namespace kestrun
