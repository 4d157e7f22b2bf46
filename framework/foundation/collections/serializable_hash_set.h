#pragma once
// A set that the engine stores as value-form text in two twins. The owner
// calls Serialize() before the object is stored and Deserialize() after it
// was read; every set operation goes straight to the live set.

#include <string>
#include <vector>

#include "engine/core/containers/ordered_set.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/base/generic_type_name.h"
#include "framework/foundation/serialization/k_serialization.h"

namespace kestrun {

template <class T>
class SerializableHashSet {
public:
    using const_iterator = typename engine::OrderedSet<T>::const_iterator;

    bool Add(const T& item) { return set_.Insert(item); }
    bool Remove(const T& item) { return set_.Erase(item); }
    bool Contains(const T& item) const { return set_.Contains(item); }
    void Clear() { set_.Clear(); }
    int Count() const { return static_cast<int>(set_.size()); }
    bool IsReadOnly() const { return false; }
    const_iterator begin() const { return set_.begin(); }
    const_iterator end() const { return set_.end(); }
    engine::OrderedSet<T>& Set() { return set_; }

    void Serialize() { KSerialization::SerializeWithReferences(set_, serializedObject_set_, serializedJson_set_); }
    // Text that cannot be read leaves the set as it was (logged).
    void Deserialize() {
        engine::OrderedSet<T> read;
        if (KSerialization::DeserializeWithReferences(read, serializedObject_set_, serializedJson_set_))
            set_ = std::move(read);
    }

    static void Describe(engine::TypeBuilder<SerializableHashSet>& t) {
        t.info().fullName = GenericFullName<T>("SerializableHashSet");
        using engine::FieldAccess;
        t.template Field<&SerializableHashSet::serializedJson_set_>("_serializedJson_set", FieldAccess::Private)
            .template Field<&SerializableHashSet::serializedObject_set_>("_serializedObject_set", FieldAccess::Private);
    }

private:
    engine::OrderedSet<T> set_;
    std::string serializedJson_set_;
    std::vector<engine::Ref<engine::Object>> serializedObject_set_;
};

} // namespace kestrun
