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
//
// The tags are kept without the value type (ContributionTags) and only the
// parts by type; the three handlers are compiled once, in
// contribution_handlers.cpp.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/variables/contributions/contribution_handler.h"

namespace kestrun {

// The tags of a handler's parts, in the order they were first set; the part
// of a tag sits at the tag's position in the typed table.
class ContributionTags {
public:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    size_t size() const { return tags_.size(); }
    const std::string& TagAt(size_t index) const { return tags_[index]; }
    // The position of tag, or kNone.
    size_t IndexOf(const std::string& tag) const;

protected:
    // Appends tag; its position is the old size.
    void Append(const std::string& tag) { tags_.push_back(tag); }
    void EraseAt(size_t index);

private:
    // Few tags per handler: a scan is cheaper than an index.
    std::vector<std::string> tags_;
};

// A handler's parts: one value of T per tag.
template <class T>
class ContributionParts : public ContributionTags {
public:
    // (tag, part), in tag order.
    std::pair<const std::string&, const T&> EntryAt(size_t index) const { return {TagAt(index), values_[index]}; }
    // The part of tag, or null.
    const T* Find(const std::string& tag) const;
    // Replaces the part of tag, or appends it.
    void Set(const std::string& tag, T value);
    void Erase(const std::string& tag);

private:
    std::vector<T> values_;
};

template <class T>
class SummingContributionHandler : public ContributionHandler<T> {
public:
    using Table = ContributionParts<T>;

    // Read access; callers do not change it.
    const Table& Contribution() const { return contribution_; }

    void SetContribution(const std::string& tag, T value) override;
    // Records the part the delegated set really made: the stored value less
    // the sum of the other parts, so that the sum keeps matching the value
    // (a refused change keeps the tag's old part).
    // The part recorded is the change this call made to the variable,
    // measured from the value it held before the call.
    void SetContributionDelegated(const std::string& tag, T value) override;
    bool ContainsContribution(const std::string& tag) const override;
    T GetContribution(const std::string& tag) const override;
    void RemoveContribution(const std::string& tag) override;
    T ContributionValue() const override { return contributionValue_; }

protected:
    SummingContributionHandler() = default;

private:
    Table contribution_;
    T contributionValue_{};
};

extern template class ContributionParts<float>;
extern template class ContributionParts<int>;
extern template class ContributionParts<engine::Vector3>;
extern template class SummingContributionHandler<float>;
extern template class SummingContributionHandler<int>;
extern template class SummingContributionHandler<engine::Vector3>;

class FloatContributionHandler final : public SummingContributionHandler<float> {
public:
    ~FloatContributionHandler() override;
    static void Describe(engine::TypeBuilder<FloatContributionHandler>&) {}
};

class IntContributionHandler final : public SummingContributionHandler<int> {
public:
    ~IntContributionHandler() override;
    static void Describe(engine::TypeBuilder<IntContributionHandler>&) {}
};

class Vector3ContributionHandler final : public SummingContributionHandler<engine::Vector3> {
public:
    ~Vector3ContributionHandler() override;
    // Delegation is not offered for vectors: logged, nothing changes.
    void SetContributionDelegated(const std::string&, engine::Vector3) override;

    static void Describe(engine::TypeBuilder<Vector3ContributionHandler>&) {}
};

} // namespace kestrun
