#pragma once
// The "any object" value of graph ports: one definition for every reference
// type. It carries the object with its run-time type, so a typed reader
// can ask for an exact type (a derived object read as its base gives none).

#include <utility>

#include "engine/core/types/boxed.h"
#include "engine/core/types/type_registry.h"

namespace engine {

class GraphObject {
public:
    GraphObject() = default;
    explicit GraphObject(Boxed value) : value_(std::move(value)) {}
    template <class T>
    static GraphObject Of(const T& value) {
        return GraphObject(Boxed::Of(value));
    }

    bool IsNone() const { return value_.IsNull(); }
    // The run-time type of the object, or null for none.
    const TypeInfo* type() const { return IsNone() ? nullptr : value_.type(); }
    const Boxed& boxed() const { return value_; }
    // The value when it is exactly a T; T's default otherwise.
    template <class T>
    T As() const {
        return IsExactly(TypeOf<T>()) ? value_.Unbox<T>() : T{};
    }
    bool IsExactly(const TypeInfo& type) const { return !IsNone() && value_.type() == &type; }

    friend bool operator==(const GraphObject& a, const GraphObject& b) { return a.value_.Equals(b.value_); }

private:
    Boxed value_;
};

} // namespace engine
