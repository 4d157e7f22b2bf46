#pragma once
// A value of any registered type together with its run-time type: what the
// framework holds as an untyped "object". Value types are copied in and out
// (every copy of a box is a copy of the value); classes (strings,
// collections, plain objects) are shared between copies of a box; engine
// objects are held by weak handle and read null once destroyed.
//
//   Boxed b = Boxed::Of(1.5f);          // b.type()->name == "Single"
//   float f = b.Unbox<float>();         // Unbox<int>() raises InvalidCastError
//   Boxed none = Boxed::Null(TypeOf<float>());   // Unbox<float>() raises NullReferenceError

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_registry.h"

namespace engine {

class Boxed {
public:
    // Null, of no type.
    Boxed() = default;
    Boxed(const Boxed& other);
    Boxed& operator=(const Boxed& other);
    Boxed(Boxed&&) noexcept = default;
    Boxed& operator=(Boxed&&) noexcept = default;

    template <class T>
    static Boxed Of(const T& value) {
        if constexpr (std::is_pointer_v<T>) {
            static_assert(std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>,
                          "box plain objects by std::shared_ptr");
            return value == nullptr ? Null(TypeOf<std::remove_cv_t<std::remove_pointer_t<T>>>())
                                    : FromObject(const_cast<Object*>(static_cast<const Object*>(value)));
        } else {
            return FromAddress(TypeOf<T>(), &value);
        }
    }
    static Boxed FromObject(Object* object);
    // A null of the declared type.
    static Boxed Null(const TypeInfo& declared);
    // The value stored at address, a value of the C++ type that type
    // describes (holders included: a Ref<T> gives its object).
    static Boxed FromAddress(const TypeInfo& type, const void* address);
    // A default value of a type that can be made without arguments;
    // ArgumentError otherwise (engine objects, abstract types).
    static Boxed Create(const TypeInfo& type);
    // Takes over value, a value of type (not a holder).
    static Boxed Adopt(const TypeInfo& type, std::shared_ptr<void> value);

    // The run-time type; the declared type of a null; null for Boxed().
    const TypeInfo* type() const { return type_; }
    bool IsNull() const { return type_ == nullptr || (isObject_ ? object_.get() == nullptr : value_ == nullptr); }
    bool IsEngineObject() const { return isObject_; }
    Object* object() const { return isObject_ ? object_.get() : nullptr; }
    // The value in the box (not for engine objects); shared by class boxes.
    void* address() { return value_.get(); }
    const void* address() const { return value_.get(); }
    const std::shared_ptr<void>& shared() const { return value_; }

    // Unboxing: a value type must be exactly T; a class T or a subclass;
    // Ref<T>, T* and std::shared_ptr<T> accept null. Raises
    // InvalidCastError or NullReferenceError.
    template <class T>
    T Unbox() const {
        if constexpr (std::is_pointer_v<T>) {
            using X = std::remove_cv_t<std::remove_pointer_t<T>>;
            return Unbox<Ref<X>>().get();
        } else {
            T out{};
            StoreTo(TypeOf<T>(), &out);
            return out;
        }
    }
    // Writes the value to address, a value of the C++ type that type
    // describes, by the rules of Unbox.
    void StoreTo(const TypeInfo& type, void* address) const;

    // The type's own equality; classes without one compare by identity,
    // value types without one field by field.
    bool Equals(const Boxed& other) const;
    friend bool operator==(const Boxed& a, const Boxed& b) { return a.Equals(b); }
    std::string ToString() const;

private:
    const TypeInfo* type_ = nullptr;
    std::shared_ptr<void> value_;
    Ref<Object> object_;
    bool isObject_ = false;
};

} // namespace engine
