#pragma once
// A keyed store of engine objects that set-up tooling fills while a scene
// is edited. Editor only: while the game plays the container destroys
// itself at creation, so none of its data exists in the running game.
//
//   container->SetValue("door", door);
//   Door* d = container->GetValue<Door>("door");   // logs a miss or a type mismatch

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/core/types/type_name.h"
#include "framework/foundation/collections/k_list_extension.h"

namespace kestrun {

class EditorObjectContainer final : public engine::Component {
public:
    struct Entry {
        std::string TypeName; // hidden in the inspector
        std::string Key;
        engine::Ref<engine::Object> Value;

        static void Describe(engine::TypeBuilder<Entry>& t) {
            t.Field<&Entry::TypeName>("TypeName").Field<&Entry::Key>("Key").Field<&Entry::Value>("Value");
        }
    };
    struct ListEntry {
        std::string TypeName; // hidden in the inspector
        std::string Key;
        std::vector<engine::Ref<engine::Object>> Value;

        static void Describe(engine::TypeBuilder<ListEntry>& t) {
            t.Field<&ListEntry::TypeName>("TypeName").Field<&ListEntry::Key>("Key").Field<&ListEntry::Value>("Value");
        }
    };

    std::vector<Entry> Values;
    std::vector<ListEntry> ListValues;

    // Replaces the first entry with the key, or appends one.
    void SetValue(std::string_view key, engine::Object* obj);
    void SetValueUser(std::string_view key, engine::Object* obj) { SetValue(key, obj); }

    // The stored object when it is a T; null (logged) for a missing key.
    template <class T>
    T* GetValue(std::string_view key) const {
        const Entry* entry = FindEntry(key);
        if (entry == nullptr) {
            LogMissing(key);
            return nullptr;
        }
        CheckTypeName(key, entry->TypeName, ShortName<T>(), ShortName<T>());
        return dynamic_cast<T*>(entry->Value.get());
    }

    void SetListValueUser(std::string_view key, const std::vector<engine::Object*>& list);
    template <class T>
    void SetListValue(std::string_view key, const std::vector<T*>& list) {
        SetListValueUser(key, KListExtension::CastToArray<T, engine::Object>(list));
    }
    // Appends to the list of the first list entry with the key; nothing
    // when there is none.
    void AddListValueUser(std::string_view key, engine::Object* obj);

    // The stored list as Ts (elements of another type read null); an empty
    // list (logged) for a missing key.
    template <class T>
    std::vector<T*> GetListValue(std::string_view key) const {
        const ListEntry* entry = FindListEntry(key);
        if (entry == nullptr) {
            LogMissing(key);
            return {};
        }
        std::vector<engine::Object*> objects;
        objects.reserve(entry->Value.size());
        for (const engine::Ref<engine::Object>& ref : entry->Value) objects.push_back(ref.get());
        std::vector<T*> converted = KListExtension::CastToArray<engine::Object, T>(objects);
        CheckTypeName(key, entry->TypeName, ShortName<std::vector<T*>>(), ShortName<T>());
        return converted;
    }

    static void Describe(engine::TypeBuilder<EditorObjectContainer>& t) {
        t.Base<engine::Component>()
            .Field<&EditorObjectContainer::Values>("Values")
            .Field<&EditorObjectContainer::ListValues>("ListValues");
    }

protected:
    void Awake() override;

private:
    // Every list shares one short name, whatever its element type.
    static constexpr std::string_view kListTypeName = "List`1";

    template <class T>
    static std::string ShortName() {
        if constexpr (engine::detail::IsVector<T>::value) {
            return std::string(kListTypeName);
        } else {
            return std::string(engine::TypeNames::Of(typeid(T)));
        }
    }
    const Entry* FindEntry(std::string_view key) const;
    const ListEntry* FindListEntry(std::string_view key) const;
    ListEntry* FindListEntry(std::string_view key);
    static void LogMissing(std::string_view key);
    static void CheckTypeName(std::string_view key, const std::string& stored, const std::string& requested,
                              const std::string& requestedName);
};

} // namespace kestrun
