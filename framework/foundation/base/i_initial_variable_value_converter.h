#pragma once
// Turns an authored initial value of one type into a variable's starting
// value of another (a key asset into its id text). Converters are
// stateless: a create field makes a fresh one each time.

namespace kestrun {

template <class TIn, class TOut>
class IInitialVariableValueConverter {
public:
    virtual ~IInitialVariableValueConverter() = default;
    virtual TOut GetInitialValue(TIn initialValue) const = 0;
};

} // namespace kestrun
