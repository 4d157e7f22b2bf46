/*
 * Moves values between typed C++ storage and an untyped box. FromAddress reads storage into a box
 * and StoreTo writes a box back with a type check; field access, Of and Unbox all pass through
 * these two. A box keeps an engine object in object_ and any other value in value_, with isObject_
 * telling which applies. Each path tests for null before it touches type_ or the value, because a
 * default box has neither.
 */
#include "engine/core/types/boxed.h"

#include <optional>
#include <string>

#include "engine/core/diagnostics/errors.h"

namespace engine {
namespace {

const TypeInfo& ObjectType() { return TypeOf<Object>(); }

[[noreturn]] void ThrowCast(const Boxed& from, const TypeInfo& to) {
    // A default-constructed box has no type, so the message names it "null".
    std::string name = from.type() != nullptr ? from.type()->fullName : "null";
    throw InvalidCastError("Unable to cast object of type '" + name + "' to type '" + to.fullName + "'.");
}

[[noreturn]] void ThrowNull() { throw NullReferenceError("Object reference not set to an instance of an object."); }

bool FieldsEqual(const TypeInfo& type, const void* a, const void* b) {
    // Each field is boxed and compared with Boxed::Equals, so a nested value type without its own
    // equality comes back here for its own fields. A type with no fields compares equal.
    for (const FieldInfo* field : type.AllFields()) {
        const void* ownerA = type.FieldOwner(a, *field);
        const void* ownerB = type.FieldOwner(b, *field);
        if (!field->GetValue(ownerA).Equals(field->GetValue(ownerB))) return false;
    }
    return true;
}

} // namespace

Boxed::Boxed(const Boxed& other)
    : type_(other.type_), value_(other.value_), object_(other.object_), isObject_(other.isObject_) {
    // The initialisers above share value_ with the other box. Value types then get a private
    // clone, so changing one box leaves the other alone; classes stay shared.
    if (type_ != nullptr && type_->isValueType && value_ != nullptr && type_->clone != nullptr)
        value_ = type_->clone(value_.get());
}

Boxed& Boxed::operator=(const Boxed& other) {
    // The copy is made in a temporary and then moved in, so if cloning throws this box keeps its
    // old value.
    if (this != &other) *this = Boxed(other);
    return *this;
}

Boxed Boxed::FromObject(Object* object) {
    Boxed box;
    box.isObject_ = true;
    box.object_ = object;
    const TypeInfo* type = object != nullptr ? TypeRegistry::Find(typeid(*object)) : nullptr;
    // An object whose class is not registered, or a null one, is typed as Object, so type_ is set
    // in either case.
    box.type_ = type != nullptr ? type : &ObjectType();
    return box;
}

Boxed Boxed::Null(const TypeInfo& declared) {
    Boxed box;
    box.type_ = &declared.Declared();
    // Makes IsNull look at the empty handle for engine types and at the empty value_ for others;
    // both read as null.
    box.isObject_ = box.type_->isEngineObject;
    return box;
}

Boxed Boxed::FromAddress(const TypeInfo& type, const void* address) {
    // Holders are handled first because their address is that of the reference, not of the object
    // it refers to.
    if (type.holder == Holder::EngineRef) {
        Object* object = type.getObject(address);
        return object != nullptr ? FromObject(object) : Null(type);
    }
    if (type.holder == Holder::Shared) {
        Boxed box;
        box.value_ = type.getShared(address, &box.type_);
        return box;
    }
    if (type.primitive == PrimitiveKind::OptionalString) {
        const auto& text = *static_cast<const std::optional<std::string>*>(address);
        // A filled optional is boxed as a plain string, so the box never shows the optional type;
        // StoreTo expects the same when it compares types.
        return text ? Of(*text) : Null(type);
    }
    if (type.isEngineObject) {
        // The cast from void* below adjusts nothing, so the pointer must already have been moved
        // to the Object base.
        void* object = type.CastTo(const_cast<void*>(address), ObjectType());
        if (object == nullptr) throw ArgumentError("'" + type.fullName + "' does not derive from Object");
        return FromObject(static_cast<Object*>(object));
    }
    if (type.clone == nullptr) throw ArgumentError("values of '" + type.fullName + "' cannot be copied");
    // The clone makes the box independent of the storage at address, which may change or go away
    // afterwards.
    return Adopt(type, type.clone(address));
}

Boxed Boxed::Create(const TypeInfo& type) {
    if (type.isEngineObject || type.isHolder() || type.createShared == nullptr)
        throw ArgumentError("cannot create a value of '" + type.fullName + "' without arguments");
    return Adopt(type, type.createShared());
}

Boxed Boxed::Adopt(const TypeInfo& type, std::shared_ptr<void> value) {
    Boxed box;
    box.type_ = &type;
    box.value_ = std::move(value);
    return box;
}

void Boxed::StoreTo(const TypeInfo& type, void* address) const {
    const TypeInfo& declared = type.Declared();
    const bool null = IsNull();
    switch (type.holder) {
    case Holder::EngineRef:
        if (null) {
            // A false result from setObject is treated as a type mismatch, just like a box that
            // holds no engine object.
            type.setObject(address, nullptr);
        } else if (!isObject_ || !type.setObject(address, object())) {
            ThrowCast(*this, declared);
        }
        return;
    case Holder::Shared:
        if (null) {
            // A box with an engine object has an empty value_, so it skips the cast and ends in
            // ThrowCast.
            type.setShared(address, nullptr, nullptr);
        } else if (void* cast = isObject_ ? nullptr : type_->CastTo(value_.get(), declared)) {
            // Passes the owning pointer along with the cast one: the cast address may differ, but
            // ownership stays with value_.
            type.setShared(address, value_, cast);
        } else {
            ThrowCast(*this, declared);
        }
        return;
    case Holder::Inline: break;
    }
    if (type.primitive == PrimitiveKind::OptionalString) {
        auto& text = *static_cast<std::optional<std::string>*>(address);
        if (null) {
            // Null stays distinct from empty text here, unlike the plain string further down,
            // which is cleared.
            text.reset();
        } else if (type_ == &declared) {
            text = *static_cast<const std::string*>(value_.get());
        } else {
            ThrowCast(*this, declared);
        }
        return;
    }
    if (null) {
        // A null string reads as empty; other values cannot hold a null.
        if (!declared.isString) ThrowNull();
        static_cast<std::string*>(address)->clear();
        return;
    }
    if (isObject_ || type.assign == nullptr) ThrowCast(*this, declared);
    // A value type must match exactly and numbers are not converted: a boxed int stored to a float
    // leaves source null and raises InvalidCastError. A class is accepted if it casts to the
    // declared type.
    void* source = declared.isValueType ? (type_ == &declared ? value_.get() : nullptr)
                                        : type_->CastTo(value_.get(), declared);
    if (source == nullptr) ThrowCast(*this, declared);
    type.assign(address, source);
}

bool Boxed::Equals(const Boxed& other) const {
    const bool null = IsNull();
    // Two nulls are equal whatever their declared types; a null never equals a value.
    if (null || other.IsNull()) return null && other.IsNull();
    // If only one side is an engine object, the other side's object() is null, so the comparison
    // gives false.
    if (isObject_ || other.isObject_) return object() == other.object();
    // Boxes of different types are unequal even when the numbers agree, such as int 1 and float 1.
    if (type_ != other.type_) return false;
    if (value_ == other.value_) return true;
    if (type_->equals != nullptr) return type_->equals(value_.get(), other.value_.get());
    if (type_->isValueType) return FieldsEqual(*type_, value_.get(), other.value_.get());
    // Reached by classes without their own equality; identity was already tested through value_
    // above.
    return false;
}

std::string Boxed::ToString() const {
    if (IsNull()) return {};
    if (isObject_) return object()->ToString();
    if (type_->isEnum) {
        int64_t value = type_->ReadEnum(value_.get());
        const EnumValue* named = type_->FindEnumValue(value);
        // An enum value without a name prints as its number, so an unnamed 7 gives "7".
        return named != nullptr ? named->name : detail::FormatNumber(value);
    }
    if (type_->toString != nullptr) return type_->toString(value_.get());
    return type_->fullName;
}

Boxed FieldInfo::GetValue(const void* owner) const { return Boxed::FromAddress(*fieldType, constAddress(owner)); }

void FieldInfo::SetValue(void* owner, const Boxed& value) const { value.StoreTo(*fieldType, address(owner)); }

} // namespace engine
