#pragma once
// Key classes are one line each in a family list:
//
//   #define MY_KEYS(X) X(ScoreCVK, FIELD, int) X(GoalCVK, PLAIN, engine::Ref<Goal>)
//   MY_KEYS(KESTRUN_DECLARE_KEY)                     // in the header
//   MY_KEYS(KESTRUN_REGISTER_KEY)                    // in Register...Types()
//
// Per-type code is compiled once, in the family's .cpp: the header also
// declares the variable and key templates of each value type extern
// (MY_KEYS(KESTRUN_EXTERN_KEY_VALUE), before the classes), and the .cpp
// instantiates them (KESTRUN_INSTANTIATE_KEY_VALUE); the classes are
// declared with the anchored forms below and defined there
// (KESTRUN_DEFINE_KEY). Each value type may appear once per family. The
// large families also keep their descriptions in a types file of their own
// (see KESTRUN_ANCHOR_KEY below).
//
// FIELD gives the class a nested key-and-value pair, Field {Key, Value}, for
// authored lists of values to write under keys. The base is
// CustomVariableKey<T>; KESTRUN_DECLARE_KEY_ON declares a key on another
// base (the collection key bases). A type with commas needs an alias first.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/core/types/type_registry.h"
#include "framework/variables/keys/typed_variable_key.h"
#include "framework/variables/core/variable_templates.h"

#define KESTRUN_KEY_PAIR_FIELD(Name, ValueT)                                                       \
    struct Field {                                                                                 \
        ::engine::Ref<Name> Key;                                                                   \
        ValueT Value{};                                                                            \
        static void Describe(::engine::TypeBuilder<Field>& t) {                                    \
            t.Field<&Field::Key>("Key").Field<&Field::Value>("Value");                             \
            t.info().name = t.info().fullName = #Name ".Field";                                    \
        }                                                                                          \
    };
#define KESTRUN_KEY_PAIR_PLAIN(Name, ValueT)

#define KESTRUN_DECLARE_KEY_ON(Name, Pair, BaseKey)                                                \
    class Name : public BaseKey {                                                                  \
        using KeyBase = BaseKey;                                                                   \
                                                                                                   \
    public:                                                                                        \
        KESTRUN_KEY_PAIR_##Pair(Name, KeyBase::ValueT)                                             \
        static void Describe(::engine::TypeBuilder<Name>& t) { t.Base<KeyBase>(); }                \
    };

#define KESTRUN_DECLARE_KEY(Name, Pair, ValueType) \
    KESTRUN_DECLARE_KEY_ON(Name, Pair, ::kestrun::CustomVariableKey<ValueType>)

#define KESTRUN_REGISTER_KEY(Name, Pair, ...) ::engine::RegisterType<Name>();

// The anchored forms, for the family lists: the class declares its
// destructor and descriptions only, and KESTRUN_DEFINE_KEY in the family's
// .cpp defines them, so the vtable and the registration code are compiled
// there once instead of in every file that includes the list.
#define KESTRUN_ANCHORED_PAIR_FIELD(Name, ValueT)                                                  \
    struct Field {                                                                                 \
        ::engine::Ref<Name> Key;                                                                   \
        ValueT Value{};                                                                            \
        static void Describe(::engine::TypeBuilder<Field>& t);                                     \
    };
#define KESTRUN_ANCHORED_PAIR_PLAIN(Name, ValueT)

#define KESTRUN_DECLARE_ANCHORED_KEY_ON(Name, Pair, BaseKey)                                       \
    class Name : public BaseKey {                                                                  \
        using KeyBase = BaseKey;                                                                   \
                                                                                                   \
    public:                                                                                        \
        KESTRUN_ANCHORED_PAIR_##Pair(Name, KeyBase::ValueT)                                        \
        ~Name() override;                                                                          \
        static void Describe(::engine::TypeBuilder<Name>& t);                                      \
    };

#define KESTRUN_DECLARE_ANCHORED_KEY(Name, Pair, ValueType) \
    KESTRUN_DECLARE_ANCHORED_KEY_ON(Name, Pair, ::kestrun::CustomVariableKey<ValueType>)

#define KESTRUN_DEFINE_PAIR_FIELD(Name)                                                            \
    void Name::Field::Describe(::engine::TypeBuilder<Field>& t) {                                  \
        t.Field<&Field::Key>("Key").Field<&Field::Value>("Value");                                 \
        t.info().name = t.info().fullName = #Name ".Field";                                        \
    }
#define KESTRUN_DEFINE_PAIR_PLAIN(Name)

#define KESTRUN_DEFINE_KEY(Name, Pair, ...) KESTRUN_ANCHOR_KEY(Name) KESTRUN_DESCRIBE_KEY(Name, Pair)
#define KESTRUN_ANCHOR_KEY(Name, ...) Name::~Name() = default;
#define KESTRUN_DESCRIBE_KEY(Name, Pair, ...)                                                      \
    void Name::Describe(::engine::TypeBuilder<Name>& t) { t.Base<KeyBase>(); }                     \
    KESTRUN_DEFINE_PAIR_##Pair(Name)

// A large family keeps the code of its classes apart from their
// descriptions: its class files anchor and instantiate (KESTRUN_ANCHOR_KEY,
// KESTRUN_INSTANTIATE_KEY_VALUE), its types file describes and registers
// (KESTRUN_DESCRIBE_KEY, KESTRUN_REGISTER_KEY). The descriptions of each
// value type and of its variable and key templates (engine::TypeOf, and
// the type builder behind it) are then made once, in the types file,
// instead of in every file that uses them: the header expands its list
// with KESTRUN_EXTERN_VALUE_TYPE_OF after its namespace, at global scope,
// and the types file with KESTRUN_INSTANTIATE_VALUE_TYPE_OF.
#define KESTRUN_VALUE_TYPE_DESCRIPTIONS(Prefix, ...)                                               \
    Prefix template const ::engine::TypeInfo& engine::TypeOf<__VA_ARGS__>();                       \
    Prefix template const ::engine::TypeInfo& engine::TypeOf<::kestrun::IVariable<__VA_ARGS__>>(); \
    Prefix template const ::engine::TypeInfo& engine::TypeOf<::kestrun::CustomVariable<__VA_ARGS__>>(); \
    Prefix template const ::engine::TypeInfo& engine::TypeOf<::kestrun::CustomVariableKey<__VA_ARGS__>>();
#define KESTRUN_EXTERN_VALUE_TYPE_OF(Name, ...) KESTRUN_VALUE_TYPE_DESCRIPTIONS(extern, ::kestrun::Name::ValueT)
#define KESTRUN_INSTANTIATE_VALUE_TYPE_OF(Name, ...) KESTRUN_VALUE_TYPE_DESCRIPTIONS(, ::kestrun::Name::ValueT)

// The typed templates behind a key of ValueType: declared extern with
// Prefix = extern, instantiated with an empty Prefix. Used inside namespace
// kestrun.
#define KESTRUN_KEY_VALUE_TEMPLATES(Prefix, ...)       \
    KESTRUN_VARIABLE_TEMPLATES(Prefix, __VA_ARGS__)    \
    Prefix template class CustomVariableKey<__VA_ARGS__>;
#define KESTRUN_EXTERN_KEY_VALUE(Name, Pair, ...) KESTRUN_KEY_VALUE_TEMPLATES(extern, __VA_ARGS__)
#define KESTRUN_INSTANTIATE_KEY_VALUE(Name, Pair, ...) KESTRUN_KEY_VALUE_TEMPLATES(, __VA_ARGS__)
