/*
 * Offers one interface by index and by key over any registered collection, working on a raw
 * address through the function table in type_->ops. Values enter and leave as Boxed: reads use
 * Boxed::FromAddress and writes use StoreTo, which checks the type. The table's functions see only
 * untyped pointers, so kind, index and key are checked before they are called. A view holds just
 * the address, so the collection must outlive it.
 */
#include "engine/core/types/collection_ops.h"

#include <string>

#include "engine/core/diagnostics/errors.h"

namespace engine {
namespace {

const TypeInfo& Checked(const TypeInfo* type) {
    // A default Boxed has a null type, so this is tested before IsCollection and reported as
    // "null".
    if (type == nullptr || !type->IsCollection())
        throw ArgumentError("'" + (type != nullptr ? type->fullName : std::string("null")) + "' is not a collection");
    return *type;
}

void Require(const TypeInfo& type, bool supported, const char* operation) {
    if (!supported) throw NotSupportedError(std::string(operation) + " is not supported by '" + type.fullName + "'");
}

// A fresh stored value made from a box (a key or an element to add).
std::shared_ptr<void> Stored(const TypeInfo& type, const Boxed& value) {
    std::shared_ptr<void> made = type.createShared();
    // StoreTo throws on a mismatch while only this temporary exists, so adding a boxed string to a
    // list of int fails with the list unchanged.
    value.StoreTo(type, made.get());
    return made;
}

} // namespace

CollectionView::CollectionView(const TypeInfo& type, void* address) : type_(&Checked(&type)), address_(address) {}

CollectionView::CollectionView(Boxed& box) : type_(&Checked(box.type())), address_(box.address()) {
    // Catches a null box that has a collection type. A box without any type has already failed in
    // Checked with an ArgumentError.
    if (address_ == nullptr) throw NullReferenceError("Object reference not set to an instance of an object.");
}

size_t CollectionView::Count() const { return type_->ops.count(address_); }

void CollectionView::CheckIndex(size_t index) const {
    // With three elements, indexes 0 to 2 pass. An empty collection rejects every index, and a
    // negative number converted to size_t becomes huge and is rejected too.
    if (index >= Count()) throw IndexOutOfRangeError("Index was outside the bounds of the array.");
}

Boxed CollectionView::Get(size_t index) const {
    Require(*type_, type_->elementType != nullptr, "Get by index");
    CheckIndex(index);
    return Boxed::FromAddress(*type_->elementType, type_->ops.at(address_, index));
}

void CollectionView::Set(size_t index, const Boxed& value) {
    // Set overwrites an element in its own storage and is limited to lists and arrays, while Get
    // accepts any collection with an element type.
    Require(*type_, type_->collection == CollectionKind::List || type_->collection == CollectionKind::Array, "Set");
    CheckIndex(index);
    value.StoreTo(*type_->elementType, type_->ops.at(address_, index));
}

bool CollectionView::Append(const Boxed& value) {
    Require(*type_, type_->ops.append != nullptr, "Append");
    std::shared_ptr<void> element = Stored(*type_->elementType, value);
    return type_->ops.append(address_, element.get());
}

void CollectionView::Clear() {
    Require(*type_, type_->ops.clear != nullptr, "Clear");
    type_->ops.clear(address_);
}

void CollectionView::CopyTo(CollectionView& target) const {
    // The length belongs to the type description, so comparing the type pointers settles both
    // element type and length, and the loop needs no bounds check on the target.
    if (type_->collection != CollectionKind::Array || target.type_ != type_)
        throw ArgumentError("arrays of the same type and length are needed");
    for (size_t i = 0; i < type_->arrayLength; ++i)
        type_->elementType->assign(target.type_->ops.at(target.address_, i), type_->ops.at(address_, i));
}

std::vector<Boxed> CollectionView::Keys() const {
    Require(*type_, type_->collection == CollectionKind::Dictionary, "Keys");
    std::vector<Boxed> keys;
    for (size_t i = 0; i < Count(); ++i) keys.push_back(Boxed::FromAddress(*type_->keyType, type_->ops.keyAt(address_, i)));
    return keys;
}

std::shared_ptr<void> CollectionView::StoredKey(const Boxed& key) const {
    Require(*type_, type_->collection == CollectionKind::Dictionary, "Lookup by key");
    // Without this test a null string key would be stored as an empty string, since StoreTo reads
    // a null string as empty, and would match an entry under "".
    if (key.IsNull()) throw ArgumentNullError("Value cannot be null. (Parameter 'key')");
    return Stored(*type_->keyType, key);
}

Boxed CollectionView::GetValue(const Boxed& key) const {
    // The temporary key lives until the end of this statement, long enough for find; the result
    // points into the dictionary, not into the key.
    void* value = type_->ops.find(address_, StoredKey(key).get());
    if (value == nullptr)
        throw KeyNotFoundError("The given key '" + key.ToString() + "' was not present in the dictionary.");
    return Boxed::FromAddress(*type_->valueType, value);
}

bool CollectionView::ContainsKey(const Boxed& key) const {
    // A null key or one of the wrong type raises an error in StoredKey rather than giving false.
    return type_->ops.find(address_, StoredKey(key).get()) != nullptr;
}

void CollectionView::Add(const Boxed& key, const Boxed& value) {
    std::shared_ptr<void> storedKey = StoredKey(key);
    // Key and value are both converted before add runs, so a value of the wrong type leaves the
    // dictionary as it was.
    std::shared_ptr<void> storedValue = Stored(*type_->valueType, value);
    if (!type_->ops.add(address_, storedKey.get(), storedValue.get()))
        throw DuplicateKeyError("An item with the same key has already been added. Key: " + key.ToString());
}

} // namespace engine
