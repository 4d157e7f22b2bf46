// The untyped half of describing a type: what every TypeBuilder<T> and
// DescribeKind<T> would otherwise compile once per described type.

#include "engine/core/types/type_builder.h"

#include <string>
#include <utility>

namespace engine {

// An interface counts as abstract too, so code that tests only isAbstract also covers it.
void TypeBuilderBase::MarkInterface() {
    info_.isInterface = true;
    info_.isAbstract = true;
}

void TypeBuilderBase::MarkValueType() { info_.isValueType = true; }

void TypeBuilderBase::MarkCallback() { info_.isCallback = true; }

void TypeBuilderBase::SetJson(decltype(TypeInfo::readJson) read, decltype(TypeInfo::writeJson) write) {
    info_.readJson = read;
    info_.writeJson = write;
}

// Only base's address is kept, so base must outlive this description. toBase is needed because a
// base part may sit at another address than the whole object.
void TypeBuilderBase::SetBase(const TypeInfo& base, void* (*toBase)(void*)) {
    info_.base = &base;
    info_.toBase = toBase;
}

void TypeBuilderBase::AddInterface(const TypeInfo& type, void* (*cast)(void*)) {
    info_.interfaces.push_back({&type, cast});
}

// The field points back at info_ and at fieldType, so both must stay at their addresses for as
// long as the field is used.
void TypeBuilderBase::AddField(std::string_view name, const TypeInfo& fieldType, size_t offset, FieldAccess access,
                               bool serialized) {
    FieldInfo field;
    field.name = std::string(name);
    field.type = fieldType.type;
    field.fieldType = &fieldType;
    field.declaringType = &info_;
    field.offset = offset;
    field.access = access;
    // A callback field is never serialized, even when the caller asks for it.
    field.serialized = serialized && !fieldType.isCallback;
    // Read once, here: fieldType must have its remapRefs set before the field is added.
    field.hasRefs = fieldType.remapRefs != nullptr;
    info_.fields.push_back(std::move(field));
}

// Applies to the field added last, so the call has to follow its own field before another is
// added; with no fields it does nothing.
void TypeBuilderBase::SetLastFieldRange(FieldRange range) {
    if (!info_.fields.empty()) info_.fields.back().range = range;
}

void TypeBuilderBase::SetLastFieldFinite() {
    if (!info_.fields.empty()) info_.fields.back().finite = true;
}

namespace detail {

// destroy gets the bare pointer back and must match the type value was created with. It also runs
// if allocating the control block throws, so value does not leak.
std::shared_ptr<void> ShareValue(void* value, void (*destroy)(void*)) { return std::shared_ptr<void>(value, destroy); }

std::string BoolText(const void* value) { return *static_cast<const bool*>(value) ? "True" : "False"; }

// A zero char gives a string of length one, not an empty one.
std::string CharText(const void* value) { return std::string(1, *static_cast<const char*>(value)); }

std::string StringText(const void* value) { return *static_cast<const std::string*>(value); }

// Replaces the name set by DescribeName, and copies the flags once, so target must be fully
// described by now. The primitive kind is not copied: an optional string sets its own afterwards.
void TakeKindOf(TypeInfo& info, const TypeInfo& target) {
    info.target = &target;
    info.name = target.name;
    info.fullName = target.fullName;
    info.isValueType = target.isValueType;
    info.isInterface = target.isInterface;
    info.isAbstract = target.isAbstract;
    info.isEngineObject = target.isEngineObject;
    info.isComponent = target.isComponent;
    info.isDataAsset = target.isDataAsset;
    info.isString = target.isString;
}

// The short name is the same for every list; only the full name tells them apart, such as
// "List<Int32>".
void NameList(TypeInfo& info, const TypeInfo& element) {
    info.name = "List`1";
    info.fullName = "List<" + element.fullName + ">";
    info.collection = CollectionKind::List;
    info.elementType = &element;
}

// Four floats become "Single[]" with the full name "Single[4]"; two of those arrays become
// "Single[4][2]".
void NameArray(TypeInfo& info, const TypeInfo& element, size_t length) {
    info.name = element.name + "[]";
    info.fullName = element.fullName + "[" + std::to_string(length) + "]";
    info.collection = CollectionKind::Array;
    info.elementType = &element;
    info.arrayLength = length;
}

// No space follows the comma: "Dictionary<String,Int32>".
void NameDictionary(TypeInfo& info, const TypeInfo& key, const TypeInfo& value) {
    info.name = "Dictionary`2";
    info.fullName = "Dictionary<" + key.fullName + "," + value.fullName + ">";
    info.collection = CollectionKind::Dictionary;
    info.keyType = &key;
    info.valueType = &value;
}

void NameSet(TypeInfo& info, const TypeInfo& element) {
    info.name = "HashSet`1";
    info.fullName = "HashSet<" + element.fullName + ">";
    info.collection = CollectionKind::Set;
    info.elementType = &element;
}

// Runs first in DescribeKind; the steps for holders, primitives and collections then overwrite
// this name, while enums and classes keep it.
void DescribeName(TypeInfo& info, std::type_index type, std::string_view name) {
    info.type = type;
    info.name = name.empty() ? ShortTypeName(type) : std::string(name);
}

void DescribePrimitive(TypeInfo& info, PrimitiveKind kind) {
    info.name = PrimitiveName(kind);
    info.primitive = kind;
    // A string is a class that reads as a scalar.
    if (kind == PrimitiveKind::String) {
        // Only the flags differ: info.primitive is set for a string too, so test isPrimitive to
        // leave strings out.
        info.isString = true;
    } else {
        info.isPrimitive = true;
        info.isValueType = true;
    }
}

// Size and sign are both needed to read the stored value: the byte 0xFF is 255 unsigned but -1
// signed.
void DescribeEnum(TypeInfo& info, uint8_t size, bool isSigned) {
    info.isEnum = true;
    info.isValueType = true;
    info.enumSize = size;
    info.enumSigned = isSigned;
}

// Assigns isAbstract outright, so it must come before MarkInterface, whose mark it could otherwise
// clear.
void DescribeClassKind(TypeInfo& info, bool isAbstract, bool isEngineObject, bool isComponent, bool isDataAsset) {
    info.isAbstract = isAbstract;
    info.isEngineObject = isEngineObject;
    info.isComponent = isComponent;
    info.isDataAsset = isDataAsset;
}

} // namespace detail
} // namespace engine
