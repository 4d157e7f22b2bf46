#pragma once
// The numeric variables: read and written as a float by the numeric fields
// of states, and (int and float) summed from per-tag contributions.
//
//   IntVariable lives;
//   lives.SetWithFloat(2.5f);          // stores 2: halves go to the even neighbour
//   lives.SetContribution("Bonus", 1); // "Default" = 2 is kept, lives holds 3
//
// The change test is that of CustomVariable<T> for numbers: exact, a NaN
// always counts as changed.

#include <memory>
#include <string>

#include "framework/variables/contributions/contribution_handlers.h"
#include "framework/variables/core/typed_variable.h"
#include "framework/variables/core/variable_templates.h"

namespace kestrun {

// Any numeric variable, seen as a float.
class INumericVariable : public virtual IVariable<> {
public:
    // The stored value as a float; does not ask the value providers.
    virtual float GetFloatValue() const = 0;
    // The ordinary set of f in the value type, then the value stored
    // afterwards (the old one when the set was refused).
    virtual float SetWithFloat(float f) = 0;
};

// Made with the scalar keys (float, int) and in numeric_variables.cpp
// (double, and the numeric layer of all three).
KESTRUN_VARIABLE_TEMPLATES(extern, float)
KESTRUN_VARIABLE_TEMPLATES(extern, int)
KESTRUN_VARIABLE_TEMPLATES(extern, double)

template <class T>
class NumericVariable : public CustomVariable<T>, public INumericVariable {
public:
    float GetFloatValue() const override { return static_cast<float>(this->value_); }
    float SetWithFloat(float f) override {
        this->SetValue(FromFloat(f));
        return GetFloatValue();
    }

protected:
    virtual T FromFloat(float f) const { return static_cast<T>(f); }

    // The built-in handler, seeded with "Default" = the stored value (which
    // writes it back through the ordinary set: no event, but equalization).
    template <class Handler>
    std::unique_ptr<ContributionHandler<T>> SeededHandler();
};

extern template class NumericVariable<float>;
extern template class NumericVariable<int>;
extern template class NumericVariable<double>;

class IntVariable : public NumericVariable<int> {
public:
    ~IntVariable() override;
    bool ContributionSupported() const override { return true; }
    std::unique_ptr<ContributionHandler<int>> InitializeContribution() override;

protected:
    // Nearest, ties to even; NaN and out-of-range floats give the most
    // negative int.
    int FromFloat(float f) const override;
};

class FloatVariable : public NumericVariable<float> {
public:
    ~FloatVariable() override;
    bool ContributionSupported() const override { return true; }
    std::unique_ptr<ContributionHandler<float>> InitializeContribution() override;
};

// No contributions for doubles.
class DoubleVariable : public NumericVariable<double> {
public:
    ~DoubleVariable() override;
};

} // namespace kestrun
