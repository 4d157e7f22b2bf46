#pragma once
// What a variable needs of the handler that sums its per-tag contributions
// and writes the sum back through the variable's ordinary or delegated set.
// The handlers themselves live with the numeric variables.
//
// ContributionHandler<void> is the part that needs no value type, so that
// an owner that does not know T can hold and ask a handler.

#include <string>

#include "framework/variables/variable_fwd.h"

namespace kestrun {

template <>
class ContributionHandler<void> {
public:
    virtual ~ContributionHandler();

    virtual bool ContainsContribution(const std::string& tag) const = 0;
    virtual void RemoveContribution(const std::string& tag) = 0;
};

template <class T>
class ContributionHandler : public ContributionHandler<void> {
public:
    virtual void SetContribution(const std::string& tag, T value) = 0;
    virtual void SetContributionDelegated(const std::string& tag, T value) = 0;
    virtual T GetContribution(const std::string& tag) const = 0;
    virtual T ContributionValue() const = 0;

    // The owning variable.
    IVariable<T>* Variable = nullptr;
};

} // namespace kestrun
