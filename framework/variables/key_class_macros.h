#pragma once
// Key classes are one line each in a family list:
//
//   #define MY_KEYS(X) X(ScoreCVK, FIELD, int) X(GoalCVK, PLAIN, engine::Ref<Goal>)
//   MY_KEYS(KESTRUN_DECLARE_KEY)                     // in the header
//   MY_KEYS(KESTRUN_REGISTER_KEY)                    // in Register...Types()
//
// FIELD gives the class a nested key-and-value pair, Field {Key, Value}, for
// authored lists of values to write under keys. The base is
// CustomVariableKey<T>; KESTRUN_DECLARE_KEY_ON declares a key on another
// base (the collection key bases). A type with commas needs an alias first.

#include "engine/core/object.h"
#include "engine/core/type_builder.h"
#include "engine/core/type_registry.h"
#include "framework/variables/typed_variable_key.h"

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
