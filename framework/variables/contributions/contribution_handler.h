#pragma once
// What a variable needs of the handler that sums its per-tag contributions
// and writes the sum back through the variable's ordinary or delegated set.
// The handlers themselves live with the numeric variables.
//
// ContributionHandler<> is the part that does not name the value type, so
// the untyped part of a variable owns and asks its handler without a
// per-type holder.

#include <string>

#include "framework/variables/core/variable_fwd.h"

namespace kestrun {

template <>
class ContributionHandler<void> {
public:
    virtual ~ContributionHandler();

    virtual bool ContainsContribution(const std::string& tag) const = 0;
    virtual void RemoveContribution(const std::string& tag) = 0;
};

template <class T>
class ContributionHandler : public ContributionHandler<> {
public:
    virtual void SetContribution(const std::string& tag, T value) = 0;
    virtual void SetContributionDelegated(const std::string& tag, T value) = 0;
    virtual T GetContribution(const std::string& tag) const = 0;
    virtual T ContributionValue() const = 0;

    // The owning variable.
    IVariable<T>* Variable = nullptr;
};

} // namespace kestrun
