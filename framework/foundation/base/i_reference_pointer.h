#pragma once
// A component that points at another object; pointers may chain, and
// GetFinal answers the chain's end as the implementing class defines it.

namespace kestrun {

template <class T>
class IReferencePointer {
public:
    virtual ~IReferencePointer() = default;
    virtual T* Pointed() const = 0;
    virtual T* GetFinal() const = 0;
};

} // namespace kestrun
