/*
 * Makes the contribution handlers of the int and float variables, seeded from the stored value,
 * and instantiates the numeric layer for its three value types.
 */
#include "framework/variables/core/numeric_variables.h"

#include "engine/math/mathf.h"

namespace kestrun {

template <class T>
template <class Handler>
std::unique_ptr<ContributionHandler<T>> NumericVariable<T>::SeededHandler() {
    auto handler = std::make_unique<Handler>();
    // Must come before the seeding, which writes back through this pointer;
    // MakeContributionHandler sets it too, but only after this function has returned.
    handler->Variable = this;
    handler->SetContribution("Default", this->value_);
    return handler;
}

KESTRUN_VARIABLE_TEMPLATES(, double)
template class NumericVariable<float>;
template class NumericVariable<int>;
template class NumericVariable<double>;

IntVariable::~IntVariable() = default;
std::unique_ptr<ContributionHandler<int>> IntVariable::InitializeContribution() {
    return SeededHandler<IntContributionHandler>();
}
// The base class's cast would cut the fraction off: 2.7 gives 3 here, but 2 there.
int IntVariable::FromFloat(float f) const { return engine::Mathf::RoundToInt(f); }

FloatVariable::~FloatVariable() = default;
std::unique_ptr<ContributionHandler<float>> FloatVariable::InitializeContribution() {
    return SeededHandler<FloatContributionHandler>();
}

DoubleVariable::~DoubleVariable() = default;

} // namespace kestrun
