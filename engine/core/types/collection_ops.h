#pragma once
// Type-erased access to a list, array, set or dictionary known only by its
// run-time type, through boxes:
//
//   CollectionView list(box);                 // a boxed std::vector<float>
//   list.Append(Boxed::Of(2.0f));
//   float first = list.Get(0).Unbox<float>();

#include <cstddef>
#include <vector>

#include "engine/core/types/boxed.h"

namespace engine {

class CollectionView {
public:
    // address holds a collection of type; ArgumentError when type is none.
    CollectionView(const TypeInfo& type, void* address);
    // The collection in box (shared with it).
    explicit CollectionView(Boxed& box);

    // A new empty collection of type.
    static Boxed CreateEmpty(const TypeInfo& type) { return Boxed::Create(type); }

    const TypeInfo& type() const { return *type_; }
    size_t Count() const;
    // Lists, arrays, sets: element i; IndexOutOfRangeError past the end.
    Boxed Get(size_t index) const;
    // Lists and arrays: replaces element i.
    void Set(size_t index, const Boxed& value);
    // Lists: appends; sets: inserts (false when present).
    bool Append(const Boxed& value);
    void Clear();
    // Arrays: copies every element into target, an array of the same type
    // and length (ArgumentError otherwise).
    void CopyTo(CollectionView& target) const;

    // Dictionaries: keys in insertion order; the value of key
    // (KeyNotFoundError when missing); adds (DuplicateKeyError when present).
    std::vector<Boxed> Keys() const;
    Boxed GetValue(const Boxed& key) const;
    bool ContainsKey(const Boxed& key) const;
    void Add(const Boxed& key, const Boxed& value);

private:
    // key converted to a stored value of keyType.
    std::shared_ptr<void> StoredKey(const Boxed& key) const;
    void CheckIndex(size_t index) const;

    const TypeInfo* type_;
    void* address_;
};

} // namespace engine
