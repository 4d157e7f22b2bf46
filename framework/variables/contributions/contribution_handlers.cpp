/*
 * Keeps a table of tagged parts and a running sum in step, and pushes the sum into the bound
 * variable. IndexOf yields one position that serves both the tag vector and the value vector, so
 * an append or erase has to touch both. Setting or removing a part updates the sum before the
 * variable is written, so code that asks the handler during that write sees the new sum.
 */
#include "framework/variables/contributions/contribution_handlers.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/variables/core/variable.h"

namespace kestrun {

ContributionHandler<void>::~ContributionHandler() = default;

size_t ContributionTags::IndexOf(const std::string& tag) const {
    for (size_t i = 0; i < tags_.size(); ++i)
        if (tags_[i] == tag) return i;
    return kNone;
}

void ContributionTags::EraseAt(size_t index) { tags_.erase(tags_.begin() + static_cast<std::ptrdiff_t>(index)); }

template <class T>
const T* ContributionParts<T>::Find(const std::string& tag) const {
    const size_t index = IndexOf(tag);
    // The pointer refers into values_ and may dangle after a later append or erase, so use it
    // before changing the table.
    return index == kNone ? nullptr : &values_[index];
}

template <class T>
void ContributionParts<T>::Set(const std::string& tag, T value) {
    const size_t index = IndexOf(tag);
    if (index != kNone) {
        values_[index] = std::move(value);
        return;
    }
    Append(tag);
    values_.push_back(std::move(value));
}

template <class T>
void ContributionParts<T>::Erase(const std::string& tag) {
    const size_t index = IndexOf(tag);
    if (index == kNone) return;
    EraseAt(index);
    values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(index));
}

template <class T>
void SummingContributionHandler<T>::SetContribution(const std::string& tag, T value) {
    // Taking the old part out first makes a repeated tag replace its part: with a sum of 12 and an
    // old part of 2, setting 5 gives 10, then 15.
    if (const T* part = contribution_.Find(tag)) contributionValue_ = contributionValue_ - *part;
    contribution_.Set(tag, value);
    contributionValue_ = contributionValue_ + value;
    if (this->Variable != nullptr) this->Variable->SetValue(contributionValue_);
}

template <class T>
void SummingContributionHandler<T>::SetContributionDelegated(const std::string& tag, T value) {
    T base = contributionValue_;
    if (const T* part = contribution_.Find(tag)) base = base - *part;
    if (this->Variable == nullptr) {
        contribution_.Set(tag, value);
        contributionValue_ = base + value;
        return;
    }
    const T before = this->Variable->Value();
    contributionValue_ = base + value;
    this->Variable->SetValueDelegated(base + value, true, false, {});
    const T after = this->Variable->Value();
    contribution_.Set(tag, after - before);
    contributionValue_ = base + (after - before);
}

template <class T>
bool SummingContributionHandler<T>::ContainsContribution(const std::string& tag) const {
    return contribution_.IndexOf(tag) != ContributionTags::kNone;
}

template <class T>
T SummingContributionHandler<T>::GetContribution(const std::string& tag) const {
    const T* part = contribution_.Find(tag);
    return part != nullptr ? *part : T{};
}

template <class T>
void SummingContributionHandler<T>::RemoveContribution(const std::string& tag) {
    const T* part = contribution_.Find(tag);
    if (part == nullptr) return;
    // Must precede Erase, because part points into the table.
    contributionValue_ = contributionValue_ - *part;
    contribution_.Erase(tag);
    if (this->Variable != nullptr) this->Variable->SetValue(contributionValue_);
}

// The template bodies are visible only here, so another value type needs its own instantiations in
// this list, matching the extern declarations in the header.
template class ContributionParts<float>;
template class ContributionParts<int>;
template class ContributionParts<engine::Vector3>;
template class SummingContributionHandler<float>;
template class SummingContributionHandler<int>;
template class SummingContributionHandler<engine::Vector3>;

FloatContributionHandler::~FloatContributionHandler() = default;
IntContributionHandler::~IntContributionHandler() = default;
Vector3ContributionHandler::~Vector3ContributionHandler() = default;

void Vector3ContributionHandler::SetContributionDelegated(const std::string&, engine::Vector3) {
    engine::Debug::LogError("Not implemented for Vector3!");
}

} // namespace kestrun
