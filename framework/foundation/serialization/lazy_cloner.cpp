/*
 * Walks a boxed value recursively and rebuilds it. Clone decides by run-time type whether a value
 * is shared, refilled as a collection or copied field by field; CopyFields and CopyField then lead
 * back to it through CloneFieldValue. One ClonePath per public call is passed down the whole
 * recursion and records the values still being cloned. Exceptions carry failures up, and the two
 * public methods turn a CycleError into a log line.
 */
#include "framework/foundation/serialization/lazy_cloner.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/types/collection_ops.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_registry.h"

namespace kestrun {
namespace {

using engine::Boxed;
using engine::CollectionKind;
using engine::CollectionView;
using engine::FieldInfo;
using engine::TypeInfo;

// The class values being cloned on the current path: meeting one again
// means the value leads back to itself.
class ClonePath {
public:
    // Marks a value as open for as long as the scope lasts, also when an exception leaves it.
    // Steps must end in reverse order, because the destructor simply drops the last entry. Since a
    // finished value is removed, two fields sharing one object are no cycle: it is cloned twice.
    class Step {
    public:
        Step(ClonePath& path, const void* value) : path_(path) { path_.open_.push_back(value); }
        ~Step() { path_.open_.pop_back(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        ClonePath& path_;
    };

    bool IsOpen(const void* value) const { return std::find(open_.begin(), open_.end(), value) != open_.end(); }

private:
    // Addresses serve for comparison alone and are not dereferenced.
    std::vector<const void*> open_;
};

// A value that leads back to itself: the clone answers null with one error
// line instead of failing its caller.
class CycleError : public engine::InvalidOperationError {
public:
    using engine::InvalidOperationError::InvalidOperationError;
};

// Declared ahead because the collection helpers below and Clone call each other.
Boxed Clone(const Boxed& obj, ClonePath& path);

bool IsTakenOver(const TypeInfo& type) { return type.isPrimitive || type.isString; }

// Numbers, strings and nulls are kept; anything else is cloned.
Boxed CloneElement(const Boxed& element, ClonePath& path) {
    if (element.IsNull() || IsTakenOver(*element.type())) return element;
    return Clone(element, path);
}

Boxed CopyArray(const Boxed& source, ClonePath& path) {
    const TypeInfo& type = *source.type();
    // The cloned array already has the right length, so its slots can be overwritten by index;
    // until then they hold what type.clone put there.
    Boxed copy = Boxed::Adopt(type, type.clone(source.address()));
    CollectionView from(type, const_cast<void*>(source.address()));
    CollectionView to(copy);
    for (size_t i = 0; i < from.Count(); ++i) to.Set(i, CloneElement(from.Get(i), path));
    return copy;
}

// Lists and sets: a new collection of type with every element appended.
Boxed RefillSequence(const Boxed& source, const TypeInfo& type, ClonePath& path) {
    // The source is read through its own type while the copy is created as the type passed in, so
    // a field's declared collection type decides what is built.
    Boxed copy = Boxed::Create(type);
    CollectionView from(*source.type(), const_cast<void*>(source.address()));
    CollectionView to(copy);
    for (size_t i = 0; i < from.Count(); ++i) to.Append(CloneElement(from.Get(i), path));
    return copy;
}

// Keys are never copied; values by the element rule.
Boxed RefillDictionary(const Boxed& source, const TypeInfo& type, ClonePath& path) {
    Boxed copy = Boxed::Create(type);
    CollectionView from(*source.type(), const_cast<void*>(source.address()));
    CollectionView to(copy);
    // Reusing the key keeps lookups in the copy working as in the source; a cloned class key might
    // no longer compare equal.
    for (const Boxed& key : from.Keys()) to.Add(key, CloneElement(from.GetValue(key), path));
    return copy;
}

void CopyFields(const TypeInfo& type, const void* source, void* target, ClonePath& path);

Boxed CloneObject(const Boxed& obj, ClonePath& path) {
    const TypeInfo& type = *obj.type();
    // Value types start as a copy (their undescribed parts included);
    // classes as a new instance, so that parts the type does not report
    // keep what construction gave them.
    Boxed copy = type.isValueType ? obj : Boxed::Create(type);
    CopyFields(type, obj.address(), copy.address(), path);
    return copy;
}

Boxed Clone(const Boxed& obj, ClonePath& path) {
    if (obj.IsNull() || obj.IsEngineObject()) return obj;
    const TypeInfo& type = *obj.type();
    // Enums are returned as they are here, although IsTakenOver does not list them.
    if (type.isEngineObject || type.isString || type.isPrimitive || type.isEnum) return obj;
    if (path.IsOpen(obj.address()))
        throw engine::InvalidOperationError("Object type = " + type.name + " leads back to itself");
    // Opened before descending, so that a child pointing back to this value is found on the path.
    ClonePath::Step step(path, obj.address());
    switch (type.collection) {
    case CollectionKind::Array: return CopyArray(obj, path);
    case CollectionKind::List:
    case CollectionKind::Set: return RefillSequence(obj, type, path);
    case CollectionKind::Dictionary: return RefillDictionary(obj, type, path);
    case CollectionKind::None: break;
    }
    return CloneObject(obj, path);
}

// Field rule 4: collections are rebuilt from the field's declared type.
Boxed CloneFieldValue(const Boxed& value, const TypeInfo& declared, ClonePath& path) {
    if (value.IsNull()) return value;
    // Tested here, ahead of Clone, so that a loop closed by a field surfaces as CycleError, which
    // CopyField and the public methods treat separately.
    if (path.IsOpen(value.address()))
        throw CycleError("Object type = " + value.type()->name + " leads back to itself");
    switch (declared.collection) {
    case CollectionKind::Array: {
        ClonePath::Step step(path, value.address());
        return CopyArray(value, path);
    }
    case CollectionKind::List:
    case CollectionKind::Set: {
        ClonePath::Step step(path, value.address());
        return RefillSequence(value, declared, path);
    }
    case CollectionKind::Dictionary: {
        ClonePath::Step step(path, value.address());
        return RefillDictionary(value, declared, path);
    }
    case CollectionKind::None: break;
    }
    // No Step is opened for this case: Clone opens its own, and a value already marked here would
    // look to it like a cycle.
    return Clone(value, path);
}

void CopyField(const TypeInfo& type, const FieldInfo& field, const void* source, void* target, ClonePath& path) {
    const TypeInfo& declared = field.fieldType->Declared();
    // The target's callback stays untouched; copying it could tie the copy to the source's
    // listeners.
    if (declared.isCallback) return;
    const void* sourceOwner = type.FieldOwner(source, field);
    void* targetOwner = type.FieldOwner(target, field);
    // Assigned as a reference, without descending into the engine object, so source and copy point
    // to the same one.
    if (declared.isEngineObject) {
        field.SetValue(targetOwner, field.GetValue(sourceOwner));
        return;
    }
    if (declared.isPrimitive || declared.isString) {
        try {
            field.SetValue(targetOwner, field.GetValue(sourceOwner));
        } catch (...) {
            std::throw_with_nested(engine::InvalidOperationError("Object type = " + type.name + ", fieldType = " +
                                                                 field.fieldType->name + " " + field.name +
                                                                 " could not be set!"));
        }
        return;
    }
    try {
        field.SetValue(targetOwner, CloneFieldValue(field.GetValue(sourceOwner), declared, path));
    } catch (const CycleError&) {
        // CycleError has to be caught before the catch-all. It is replaced at each level, not
        // nested, so the message ends up naming the outermost field: a loop met at a.b.c is
        // reported as "a could not be cloned!".
        throw CycleError(field.name + " could not be cloned!");
    } catch (...) {
        // Here the cause is nested instead, so the inner messages can still be unwrapped by the
        // caller.
        std::throw_with_nested(engine::InvalidOperationError(field.name + " could not be cloned!"));
    }
}

void CopyFields(const TypeInfo& type, const void* source, void* target, ClonePath& path) {
    for (const FieldInfo* field : type.InstanceFields()) CopyField(type, *field, source, target, path);
}

// object as a pointer to type; ArgumentError when it is not one.
void* AsType(const engine::Object* object, const TypeInfo& type) {
    if (object == nullptr) throw engine::ArgumentNullError("the objects to copy between must not be null");
    const TypeInfo* runtime = engine::TypeRegistry::Find(typeid(*object));
    // dynamic_cast to void* gives the address of the whole object, which is what CastTo needs to
    // start from the run-time type; the Engine::Object part may lie at another address.
    void* mostDerived = dynamic_cast<void*>(const_cast<engine::Object*>(object));
    void* cast = runtime != nullptr ? runtime->CastTo(mostDerived, type) : nullptr;
    if (cast == nullptr) throw engine::ArgumentError(object->ToString() + " is not a " + type.name);
    return cast;
}

} // namespace

// Starts with an empty path, so calls do not affect one another.
Boxed LazyCloner::CloneRecursively(const Boxed& obj) {
    ClonePath path;
    try {
        return Clone(obj, path);
    } catch (const CycleError& error) {
        engine::Debug::LogError(error.what());
        return {};
    }
}

void LazyCloner::CopyEngineObject(const engine::Object* copied, engine::Object* target, const TypeInfo& clonedType) {
    const void* source = AsType(copied, clonedType);
    // Both casts come before the first write, so an argument of the wrong type leaves target
    // unchanged.
    void* destination = AsType(target, clonedType);
    ClonePath path;
    try {
        CopyFields(clonedType, source, destination, path);
    } catch (const CycleError& error) {
        engine::Debug::LogError(error.what(), target);
    }
}

} // namespace kestrun
