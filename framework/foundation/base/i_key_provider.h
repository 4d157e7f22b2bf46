#pragma once
// Anything that names one key of type T (an item asset naming its item).

namespace kestrun {

template <class T>
class IKeyProvider {
public:
    virtual ~IKeyProvider() = default;
    virtual T Key() const = 0;
};

} // namespace kestrun
