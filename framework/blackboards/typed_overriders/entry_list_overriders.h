#pragma once
// Overriders that hold an ordered list of (key, value) entries and write
// each one into their blackboard, in list order:
//
//   BoolVBOList::Info entry;              // key asset + value (+ author notes)
//   entry.Key = isDoorOpen;  entry.Value = true;
//   boolList->Entries().push_back(entry); // isDoorOpen := true at application
//
// Each entry makes a new variable through its key holding the entry's value
// and hands it to set-or-create with a variable: an absent key takes that
// variable, a present one only its value (silently: no change events, and
// flags the new variable carried stay behind). An entry without a key is
// skipped; the later of two entries with one key wins.
//
// The listed classes are one line each in KESTRUN_ENTRY_LIST_VBOS; they and
// VarListVBO<TKey,TValue> share the writing, but none derives from VarListVBO.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/base/generic_type_name.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

// The colour authoring tools show an authored entry in.
engine::Color EntryFieldColor(bool shouldNotHaveInitialValue);

namespace detail {

template <class T>
struct IsSharedObject : std::false_type {};
template <class X>
struct IsSharedObject<std::shared_ptr<X>> : std::bool_constant<!std::is_abstract_v<X> && std::is_default_constructible_v<X>> {
    using Target = X;
};

// A fresh entry holds an empty collection (or event), never null, as an
// authored one does.
template <class T>
T NewEntryValue() {
    if constexpr (IsSharedObject<T>::value) return std::make_shared<typename IsSharedObject<T>::Target>();
    else return T{};
}

} // namespace detail

// --- entry records

// Key, Value.
template <class TKey, class TValue = typename TKey::ValueT>
struct KeyValueInfo {
    engine::Ref<TKey> Key;
    TValue Value = detail::NewEntryValue<TValue>();

    const TValue& VariableValue() const { return Value; }

    static void Describe(engine::TypeBuilder<KeyValueInfo>& t) {
        t.ValueType().template Field<&KeyValueInfo::Key>("Key").template Field<&KeyValueInfo::Value>("Value");
        t.info().fullName = GenericFullName<TKey, TValue>("KeyValueInfo");
    }
};

// Key, Point: the transform entries.
template <class TKey>
struct KeyPointInfo {
    engine::Ref<TKey> Key;
    typename TKey::ValueT Point{};

    const typename TKey::ValueT& VariableValue() const { return Point; }

    static void Describe(engine::TypeBuilder<KeyPointInfo>& t) {
        t.ValueType().template Field<&KeyPointInfo::Key>("Key").template Field<&KeyPointInfo::Point>("Point");
        t.info().fullName = GenericFullName<TKey>("KeyPointInfo");
    }
};

// An entry with notes for authors; ShouldNotHaveInitialValue, ShowNotes and
// _note only change how tools show it, never what is written.
template <class TKey>
struct NotedInfo {
    bool ShouldNotHaveInitialValue = false;
    engine::Ref<TKey> Key;
    typename TKey::ValueT Value{};
    bool ShowNotes = false;
    std::string note_;

    const typename TKey::ValueT& VariableValue() const { return Value; }
    engine::Color GetFieldColor() const { return EntryFieldColor(ShouldNotHaveInitialValue); }

    static void Describe(engine::TypeBuilder<NotedInfo>& t) {
        t.ValueType()
            .template Field<&NotedInfo::ShouldNotHaveInitialValue>("ShouldNotHaveInitialValue")
            .template Field<&NotedInfo::Key>("Key")
            .template Field<&NotedInfo::Value>("Value")
            .template Field<&NotedInfo::ShowNotes>("ShowNotes")
            .template Field<&NotedInfo::note_>("_note");
        t.info().fullName = GenericFullName<TKey>("NotedInfo");
    }
};

// The float entry also chooses whether a variable it creates delegates
// every set. A present variable keeps its own flag: only the value reaches it.
struct FloatInfo {
    bool ShouldNotHaveInitialValue = false;
    engine::Ref<floatCVK> Key;
    float Value = 0.0f;
    bool AllMustBeDelegated = false;
    bool ShowNotes = false;
    std::string note_;

    float VariableValue() const { return Value; }
    void Configure(IVariable<>& variable) const { variable.SetAllMustBeDelegated(AllMustBeDelegated); }
    engine::Color GetFieldColor() const { return EntryFieldColor(ShouldNotHaveInitialValue); }

    static void Describe(engine::TypeBuilder<FloatInfo>& t);
};

// A text variable written with the id of a generic key asset; an entry
// without a generic key is skipped.
struct GenericKeyToStringInfo {
    engine::Ref<stringCVK> Key;
    engine::Ref<GenericKey> Value;

    bool HasValue() const { return Value.get() != nullptr; }
    std::string VariableValue() const { return Value.get() != nullptr ? Value->ID() : std::string(); }

    static void Describe(engine::TypeBuilder<GenericKeyToStringInfo>& t);
};

// --- writing

// One entry: a new variable through the entry's key holding its value, then
// set-or-create with that variable.
template <class TInfo>
void WriteEntry(IVariableBlackboard& blackboard, const TInfo& entry) {
    const auto* key = entry.Key.get();
    if (key == nullptr) return;
    if constexpr (requires { entry.HasValue(); })
        if (!entry.HasValue()) return;
    auto variable = key->CreateVariable(entry.VariableValue());
    if (!variable) return;
    if constexpr (requires { entry.Configure(*variable); }) entry.Configure(*variable);
    blackboard.SetValueOrCreateNewAndSet(*key, variable);
}

// Every entry in list order. Each entry is copied before it is written, so a
// list changed by a write never leaves a dangling entry.
template <class TInfo>
void WriteEntries(IVariableBlackboard& blackboard, const std::vector<TInfo>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
        const TInfo entry = entries[i];
        WriteEntry(blackboard, entry);
    }
}

inline constexpr char kVariablesField[] = "_variables";
inline constexpr char kTransformsField[] = "_transforms";

// The scene overrider over a list of TInfo, stored under ListField.
// The name is a reference to its array: a pointer to the array's first
// character is mangled in a form the runtime demangler cannot read, and the
// class's type name is made from its demangled name.
template <class TInfo, const auto& ListField = kVariablesField>
class EntryListVBO : public VariableBlackboardOverrider {
public:
    using Info = TInfo;
    using VariableBlackboardOverrider::ApplyOverrides;

    std::vector<TInfo>& Entries() { return entries_; }
    const std::vector<TInfo>& Entries() const { return entries_; }

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override { WriteEntries<TInfo>(blackboard, entries_); }

    static void Describe(engine::TypeBuilder<EntryListVBO>& t) {
        t.template Base<VariableBlackboardOverrider>().template Field<&EntryListVBO::entries_>(
            ListField, engine::FieldAccess::Private);
        t.info().fullName = GenericFullName<TInfo>("EntryListVBO");
    }

private:
    std::vector<TInfo> entries_;
};

// The generic form: any key class TKey of value type TValue. It has no
// subclass here; users fix its arguments.
template <class TKey, class TValue>
class VarListVBO : public EntryListVBO<KeyValueInfo<TKey, TValue>> {
    static_assert(std::is_base_of_v<CustomVariableKey<TValue>, TKey>, "TKey must be a key class of TValue");

public:
    static void Describe(engine::TypeBuilder<VarListVBO>& t) {
        t.template Base<EntryListVBO<KeyValueInfo<TKey, TValue>>>();
        t.info().fullName = GenericFullName<TKey, TValue>("VarListVBO");
    }
};

// --- the listed classes: name, name of the record, record, list field

#define KESTRUN_ENTRY_LIST_VBOS(X)                                                      \
    X(BoolVBOList, Info, NotedInfo<boolCVK>, kVariablesField)                           \
    X(IntVBOList, Info, NotedInfo<intCVK>, kVariablesField)                             \
    X(FloatVBOList, Info, FloatInfo, kVariablesField)                                   \
    X(stringVBOList, Info, KeyValueInfo<stringCVK>, kVariablesField)                    \
    X(Vector2VBOList, Info, KeyValueInfo<Vector2CVK>, kVariablesField)                  \
    X(Vector3VBOList, Info, KeyValueInfo<Vector3CVK>, kVariablesField)                  \
    X(TransformVBOList, TransformInfo, KeyPointInfo<TransformCVK>, kTransformsField)    \
    X(RectTransformVBOList, TransformInfo, KeyPointInfo<RectTransformCVK>, kTransformsField) \
    X(RendererVBOList, Info, KeyValueInfo<RendererCVK>, kVariablesField)                \
    X(RigidbodyVBOList, Info, KeyValueInfo<RigidbodyCVK>, kVariablesField)              \
    X(ColliderVBOList, Info, KeyValueInfo<ColliderCVK>, kVariablesField)                \
    X(EngineEventVBOList, Info, KeyValueInfo<EngineEventCVK>, kVariablesField)          \
    X(SceneObjectVBOList, Info, KeyValueInfo<SceneObjectCVK>, kVariablesField)          \
    X(ListSceneObjectVBOList, Info, KeyValueInfo<IListSceneObjectCVK>, kVariablesField) \
    X(GenericKeyToStringVBOList, Info, GenericKeyToStringInfo, kVariablesField)

#define KESTRUN_DECLARE_ENTRY_LIST_VBO(Name, InfoName, Record, ListField)                      \
    class Name : public EntryListVBO<Record, ListField> {                                      \
    public:                                                                                    \
        using InfoName = Record;                                                               \
        static void Describe(::engine::TypeBuilder<Name>& t) { t.Base<EntryListVBO<Record, ListField>>(); } \
    };

KESTRUN_ENTRY_LIST_VBOS(KESTRUN_DECLARE_ENTRY_LIST_VBO)

} // namespace kestrun
