#pragma once
// An interface held without owning it. An implementer that is an engine
// object reads null once destroyed, as a Ref does; any other implementer is
// held as it is, and whoever made it keeps it alive.
//
//   InterfaceRef<IPool> pool = poolComponent;
//   Object::DestroyImmediate(poolComponent);   // pool.get() == nullptr
//
// A value type named after its interface ("IPool"). Its stored form is the
// implementer's object reference; an implementer that is no engine object
// cannot be stored and is written as null.

#include <cstddef>
#include <string>
#include <type_traits>

#include "engine/core/types/field_json.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/core/types/type_name.h"

namespace engine {

template <class I>
class InterfaceRef {
    static_assert(std::is_polymorphic_v<I>, "an interface has virtual members");

public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    InterfaceRef(I* implementer)
        : pointer_(implementer), object_(dynamic_cast<Object*>(implementer)), isObject_(object_.get() != nullptr) {}
    template <class J>
        requires(std::is_convertible_v<J*, I*> && !std::is_same_v<J, I>)
    InterfaceRef(const InterfaceRef<J>& other) : InterfaceRef(static_cast<I*>(other.get())) {}

    I* get() const { return isObject_ && object_.get() == nullptr ? nullptr : pointer_; }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // The implementer as an engine object; null for other implementers.
    Object* object() const { return object_.get(); }

    // Same implementer; every dead or empty handle equals null.
    friend bool operator==(const InterfaceRef& a, const InterfaceRef& b) { return a.get() == b.get(); }
    friend bool operator==(const InterfaceRef& a, std::nullptr_t) { return a.get() == nullptr; }

    static void Describe(TypeBuilder<InterfaceRef>& t) {
        t.ValueType().Json(&ReadForm, &WriteForm);
        t.info().name = std::string(TypeNames::Of(typeid(I)));
        t.info().fullName = "InterfaceRef<" + t.info().name + ">";
    }

private:
    static bool ReadForm(const TypeInfo& type, void* address, const nlohmann::json& value, JsonReadContext& ctx) {
        Ref<Object> object;
        if (!ReadJson(TypeOf<Ref<Object>>(), &object, value, ctx)) return false;
        I* implementer = dynamic_cast<I*>(object.get());
        if (object && implementer == nullptr) {
            ctx.Error("expected an implementer of " + type.name + ", got " + std::string(object->TypeName()));
            return false;
        }
        *static_cast<InterfaceRef*>(address) = InterfaceRef(implementer);
        return true;
    }
    static void WriteForm(const TypeInfo&, const void* address, nlohmann::json& out, JsonWriteContext& ctx) {
        Ref<Object> object(static_cast<const InterfaceRef*>(address)->object());
        WriteJson(TypeOf<Ref<Object>>(), &object, out, ctx);
    }

    I* pointer_ = nullptr;
    Ref<Object> object_;
    bool isObject_ = false;
};

// A copy's interface references map like its object references: an
// implementer copied with it is replaced by its copy.
template <class I>
struct RefVisitor<InterfaceRef<I>> {
    static constexpr bool kHasRefs = true;
    static void Remap(InterfaceRef<I>& ref, const ObjectRemap& remap) {
        Object* original = ref.object();
        if (original == nullptr) return;
        Object* mapped = remap.Map(original);
        if (mapped != original) ref = InterfaceRef<I>(dynamic_cast<I*>(mapped));
    }
};

} // namespace engine
