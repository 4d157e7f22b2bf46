#pragma once
// The handlers that sum per-tag contributions into a float, int or Vector3
// variable: each source owns one named part and the variable holds the sum.
//
//   FloatContributionHandler noise;
//   noise.Variable = &noiseLevel;
//   noise.SetContribution("Default", 10);
//   noise.SetContribution("MovementNoise", 2);   // noiseLevel holds 12
//
// The running sum is kept beside the table, so ContributionValue never walks
// it, and it is already updated when the variable raises its events.
// A handler without a Variable keeps its table and writes nothing.

#include <string>

#include "engine/core/debug.h"
#include "engine/core/ordered_map.h"
#include "engine/core/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/variables/contribution_handler.h"
#include "framework/variables/variable.h"

namespace kestrun {

template <class T>
class SummingContributionHandler : public ContributionHandler<T> {
public:
    using Table = engine::OrderedMap<std::string, T>;

    // Read access; callers do not change it.
    const Table& Contribution() const { return _contribution; }

    void SetContribution(const std::string& tag, T value) override {
        if (const T* part = _contribution.Find(tag)) _contributionValue = _contributionValue - *part;
        _contribution[tag] = value;
        _contributionValue = _contributionValue + value;
        if (this->Variable != nullptr) this->Variable->SetValue(_contributionValue);
    }

    // Records the part the delegated set really made: the stored value less
    // the sum of the other parts, so that the sum keeps matching the value
    // (a refused change keeps the tag's old part).
    // The part recorded is the change this call made to the variable,
    // measured from the value it held before the call.
    void SetContributionDelegated(const std::string& tag, T value) override {
        T base = _contributionValue;
        if (const T* part = _contribution.Find(tag)) base = base - *part;
        if (this->Variable == nullptr) {
            _contribution[tag] = value;
            _contributionValue = base + value;
            return;
        }
        const T before = this->Variable->Value();
        _contributionValue = base + value;
        this->Variable->SetValueDelegated(base + value, true, false, {});
        const T after = this->Variable->Value();
        _contribution[tag] = after - before;
        _contributionValue = base + (after - before);
    }

    bool ContainsContribution(const std::string& tag) const override { return _contribution.Contains(tag); }
    T GetContribution(const std::string& tag) const override {
        const T* part = _contribution.Find(tag);
        return part != nullptr ? *part : T{};
    }
    void RemoveContribution(const std::string& tag) override {
        const T* part = _contribution.Find(tag);
        if (part == nullptr) return;
        _contributionValue = _contributionValue - *part;
        _contribution.Erase(tag);
        if (this->Variable != nullptr) this->Variable->SetValue(_contributionValue);
    }
    T ContributionValue() const override { return _contributionValue; }

protected:
    SummingContributionHandler() = default;

private:
    Table _contribution;
    T _contributionValue{};
};

class FloatContributionHandler final : public SummingContributionHandler<float> {
public:
    static void Describe(engine::TypeBuilder<FloatContributionHandler>&) {}
};

class IntContributionHandler final : public SummingContributionHandler<int> {
public:
    static void Describe(engine::TypeBuilder<IntContributionHandler>&) {}
};

class Vector3ContributionHandler final : public SummingContributionHandler<engine::Vector3> {
public:
    // Delegation is not offered for vectors: logged, nothing changes.
    void SetContributionDelegated(const std::string&, engine::Vector3) override {
        engine::Debug::LogError("Not implemented for Vector3!");
    }

    static void Describe(engine::TypeBuilder<Vector3ContributionHandler>&) {}
};

} // namespace kestrun
