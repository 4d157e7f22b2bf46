/*
 * Gives names to closed forms of two templates, so that content types such as IntData can be
 * registered and referred to as ordinary classes. Each class adds only a Describe that names its
 * template base; storage and change notices come from that base. The two families meet where a
 * dictionary is the value of an asset: the asset's storage hooks then call the dictionary's own,
 * which copy the entries to its two lists and back.
 */
#pragma once
// The closed forms of the two authored building blocks over plain values:
// serialised dictionaries and one-value data assets. The item and mission
// forms are beside their records (item_records.h, missions.h).

#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "studio/data/engine_serialized_dictionary.h"
#include "studio/data/scriptable_object_data.h"

namespace velmor {

// The explicit values keep stored numbers steady: a colour inserted after Blue with a new number
// leaves Yellow at 3.
enum class BasicColor : int {
    Red = 0,
    Green = 1,
    Blue = 2,
    Yellow = 3,
    WarmYellow = 4,
    Purple = 5,
    DarkBlue = 6,
    Orange = 7,
    LightYellow = 8,
    White = 9,
    LightOrange = 10,
    Black = 11,
};

// One line per closed dictionary: no members of its own.
#define VELMOR_DICTIONARY(Name, Key, Value)                                                     \
    class Name : public EngineSerializedDictionary<Key, Value> {                                \
    public:                                                                                     \
        static void Describe(engine::TypeBuilder<Name>& t) {                                    \
            t.Base<EngineSerializedDictionary<Key, Value>>();                                   \
        }                                                                                       \
    };

// Equal template arguments still give distinct types: IntIntDictionary and KeyCodeIntDictionary
// both map int to int, yet neither is the other. A key or value type with a comma outside
// parentheses would split into extra macro arguments, so it needs an alias first.
VELMOR_DICTIONARY(BasicColorDictionary, BasicColor, engine::Color)
VELMOR_DICTIONARY(BasicColorSceneObjectDictionary, BasicColor, engine::Ref<engine::SceneObject>)
VELMOR_DICTIONARY(BasicColorMaterialDictionary, BasicColor, engine::Ref<engine::Material>)
VELMOR_DICTIONARY(SceneobjectFloatDictionary, engine::Ref<engine::SceneObject>, float)
VELMOR_DICTIONARY(IntIntDictionary, int, int)
VELMOR_DICTIONARY(KeyCodeIntDictionary, int, int)
VELMOR_DICTIONARY(IntSpriteDictionary, int, engine::Ref<engine::Sprite>)
VELMOR_DICTIONARY(IntStringDictionary, int, std::string)
VELMOR_DICTIONARY(StringStringDictionary, std::string, std::string)

template <class T>
class SortableIntDictionary : public EngineSerializedDictionary<int, T> {
public:
    // The base depends on T, so the call below needs the word template; without it the < would be
    // read as less-than.
    static void Describe(engine::TypeBuilder<SortableIntDictionary>& t) {
        t.template Base<EngineSerializedDictionary<int, T>>();
    }
};

// One line per closed data asset: no members of its own.
#define VELMOR_DATA(Name, Value)                                                                \
    class Name : public ScriptableObjectData<Value> {                                           \
    public:                                                                                     \
        static void Describe(engine::TypeBuilder<Name>& t) { t.Base<ScriptableObjectData<Value>>(); } \
    };

// For a plain value such as bool the inherited storage hooks compile to nothing; for a dictionary
// they rebuild it from its lists. IntDictionaryData holds a KeyCodeIntDictionary, not an
// IntIntDictionary.
VELMOR_DATA(BoolData, bool)
VELMOR_DATA(IntData, int)
VELMOR_DATA(FloatData, float)
VELMOR_DATA(StringData, std::string)
VELMOR_DATA(ObjectData, engine::Ref<engine::Object>)
VELMOR_DATA(SceneObjectData, engine::Ref<engine::SceneObject>)
VELMOR_DATA(SceneObjectListData, std::vector<engine::Ref<engine::SceneObject>>)
VELMOR_DATA(IntListData, std::vector<int>)
VELMOR_DATA(BasicColorDictionaryData, BasicColorDictionary)
VELMOR_DATA(BasicColorSceneObjectDictionaryData, BasicColorSceneObjectDictionary)
VELMOR_DATA(BasicColorMaterialDictionaryData, BasicColorMaterialDictionary)
VELMOR_DATA(IntIntDictionaryData, IntIntDictionary)
VELMOR_DATA(IntDictionaryData, KeyCodeIntDictionary)
VELMOR_DATA(IntSpriteDictionaryData, IntSpriteDictionary)
VELMOR_DATA(IntStringDictionaryData, IntStringDictionary)
VELMOR_DATA(StringStringDictionaryData, StringStringDictionary)

template <class T>
class SortableIntDictionaryData : public ScriptableObjectData<SortableIntDictionary<T>> {
public:
    // The asset's value is a SortableIntDictionary<T>, so it gets the same rebuild after loading
    // as the named dictionary assets.
    static void Describe(engine::TypeBuilder<SortableIntDictionaryData>& t) {
        t.template Base<ScriptableObjectData<SortableIntDictionary<T>>>();
    }
};

// Compiled once, in data_assets.cpp.
extern template class ScriptableObjectData<bool>;
// Each extern line relies on a matching explicit instantiation in that source file. Assets over
// other values are instantiated wherever they are used.
extern template class ScriptableObjectData<int>;
extern template class ScriptableObjectData<float>;
extern template class ScriptableObjectData<std::string>;

} // namespace velmor
