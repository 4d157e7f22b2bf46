#pragma once
// A set that the engine stores as value-form text in two twins. The owner
// calls Serialize() before the object is stored and Deserialize() after it
// was read; every set operation goes straight to the live set.

#include <string>
#include <vector>

#include "engine/core/ordered_set.h"
#include "engine/core/type_builder.h"
#include "framework/foundation/base/generic_type_name.h"
#include "framework/foundation/serialization/k_serialization.h"

namespace kestrun {

template <class T>
class SerializableHashSet {
public:
    using const_iterator = typename engine::OrderedSet<T>::const_iterator;

    bool Add(const T& item) { return _set.Insert(item); }
    bool Remove(const T& item) { return _set.Erase(item); }
    bool Contains(const T& item) const { return _set.Contains(item); }
    void Clear() { _set.Clear(); }
    int Count() const { return static_cast<int>(_set.size()); }
    bool IsReadOnly() const { return false; }
    const_iterator begin() const { return _set.begin(); }
    const_iterator end() const { return _set.end(); }
    engine::OrderedSet<T>& Set() { return _set; }

    void Serialize() { KSerialization::SerializeWithReferences(_set, _serializedObject_set, _serializedJson_set); }
    // Text that cannot be read leaves the set as it was (logged).
    void Deserialize() {
        engine::OrderedSet<T> read;
        if (KSerialization::DeserializeWithReferences(read, _serializedObject_set, _serializedJson_set))
            _set = std::move(read);
    }

    static void Describe(engine::TypeBuilder<SerializableHashSet>& t) {
        t.info().fullName = GenericFullName<T>("SerializableHashSet");
        using engine::FieldAccess;
        t.template Field<&SerializableHashSet::_serializedJson_set>("_serializedJson_set", FieldAccess::Private)
            .template Field<&SerializableHashSet::_serializedObject_set>("_serializedObject_set", FieldAccess::Private);
    }

private:
    engine::OrderedSet<T> _set;
    std::string _serializedJson_set;
    std::vector<engine::Ref<engine::Object>> _serializedObject_set;
};

} // namespace kestrun
