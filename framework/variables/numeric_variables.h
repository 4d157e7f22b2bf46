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

#include "engine/math/mathf.h"
#include "framework/variables/contribution_handlers.h"
#include "framework/variables/typed_variable.h"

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

template <class T>
class NumericVariable : public CustomVariable<T>, public INumericVariable {
public:
    float GetFloatValue() const override { return static_cast<float>(this->_value); }
    float SetWithFloat(float f) override {
        this->SetValue(FromFloat(f));
        return GetFloatValue();
    }

protected:
    virtual T FromFloat(float f) const { return static_cast<T>(f); }

    // The built-in handler, seeded with "Default" = the stored value (which
    // writes it back through the ordinary set: no event, but equalization).
    template <class Handler>
    std::unique_ptr<ContributionHandler<T>> SeededHandler() {
        auto handler = std::make_unique<Handler>();
        handler->Variable = this;
        handler->SetContribution("Default", this->_value);
        return handler;
    }
};

class IntVariable : public NumericVariable<int> {
public:
    bool ContributionSupported() const override { return true; }
    std::unique_ptr<ContributionHandler<int>> InitializeContribution() override {
        return SeededHandler<IntContributionHandler>();
    }

protected:
    // Nearest, ties to even; NaN and out-of-range floats give the most
    // negative int.
    int FromFloat(float f) const override { return engine::Mathf::RoundToInt(f); }
};

class FloatVariable : public NumericVariable<float> {
public:
    bool ContributionSupported() const override { return true; }
    std::unique_ptr<ContributionHandler<float>> InitializeContribution() override {
        return SeededHandler<FloatContributionHandler>();
    }
};

// No contributions for doubles.
class DoubleVariable : public NumericVariable<double> {};

} // namespace kestrun
