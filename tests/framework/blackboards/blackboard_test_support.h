#pragma once
// What the blackboard tests share: a code-built blackboard whose
// initial variables a test lists, key assets made by id, and the scene
// objects they sit on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/foundation/events/action.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "framework/blackboards/code_built/custom_variable_blackboard.h"
#include "framework/variables/core/typed_variable.h"
#include "framework/variables/keys/variable_key_provider.h"

namespace kestrun::test_support {

class ListedBlackboard : public CustomVariableBlackboard {
public:
    void Add(const IVariableKeyProvider<>& key, std::shared_ptr<IVariable<>> variable) {
        initial.emplace_back(&key, std::move(variable));
    }
    std::vector<std::pair<const IVariableKeyProvider<>*, std::shared_ptr<IVariable<>>>> initial;
    int builds = 0;

    // Registered by the test setup, so stored references to it read back.
    static void Describe(engine::TypeBuilder<ListedBlackboard>& t) { t.Base<CustomVariableBlackboard>(); }

protected:
    VariableDictionary CreateBlackboard() override {
        ++builds;
        VariableDictionary dictionary;
        for (const auto& [key, variable] : initial) dictionary.Insert(VariableKeyHandle(*key), VariableSlot(variable));
        return dictionary;
    }
};

// A finder (component or asset) that answers as it is told and records
// that it was asked.
template <class FinderBase>
class ScriptedFinderOf : public FinderBase {
public:
    std::string label;
    std::vector<std::string>* asked = nullptr;
    IVariableBlackboard* serving = nullptr; // answers yes with serving's variable when set

    bool FindTypedVariable(IVariableBlackboard&, const TypedKey& key, const void*& variable) override {
        asked->push_back(label);
        if (serving == nullptr) return false;
        variable = serving->FindTyped(key, false);
        return true;
    }
    bool CanFindVariable(IVariableBlackboard&, const IVariableKeyProvider<>&) override {
        asked->push_back(label);
        return serving != nullptr;
    }
};

template <class Key>
Key* MakeKey(const std::string& id) {
    auto* key = engine::DataAsset::Create<Key>();
    key->SetOwnID(id);
    key->SetName(id);
    return key;
}

template <class T>
std::shared_ptr<CustomVariable<T>> Holding(T value) {
    auto variable = std::make_shared<CustomVariable<T>>();
    variable->SetValue(std::move(value));
    return variable;
}

// A blackboard on a scene object of its own; configure runs before the
// object wakes, so creation hooks see the settings.
template <class Board = ListedBlackboard, class Configure>
Board* MakeBoard(const std::string& name, Configure configure, engine::Transform* parent = nullptr) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    if (parent != nullptr) object->transform()->SetParent(parent);
    object->SetActive(false);
    auto* board = object->AddComponent<Board>();
    configure(*board);
    object->SetActive(true);
    return board;
}

template <class Board = ListedBlackboard>
Board* MakeBoard(const std::string& name) {
    return MakeBoard<Board>(name, [](Board&) {});
}

// A blackboard whose overrider location carries the overrider Vbo, on an
// object of its own; configure adds the board's initial variables.
template <class Vbo>
struct Overridden {
    Vbo* overrider = nullptr;
    ListedBlackboard* board = nullptr;
};

template <class Vbo, class Configure>
Overridden<Vbo> MakeOverridden(Configure configure) {
    engine::SceneObject* location = engine::SceneObject::Create("Overriders");
    Overridden<Vbo> made;
    made.overrider = location->AddComponent<Vbo>();
    made.board = MakeBoard("Board", [&](ListedBlackboard& b) {
        configure(b);
        b.SetOverriderLocation(location->transform());
    });
    return made;
}
template <class Vbo>
Overridden<Vbo> MakeOverridden() {
    return MakeOverridden<Vbo>([](ListedBlackboard&) {});
}

// Counts every value event a variable raises.
template <class T>
std::shared_ptr<int> CountEvents(IVariable<T>& variable) {
    auto count = std::make_shared<int>(0);
    variable.onVariableValueChanged() += Action<T>([count](T) { ++*count; });
    variable.onValueChangedOldValue() += Action<T, T>([count](T, T) { ++*count; });
    return count;
}

// Two blackboards for finders to serve from: First holds speed 1, Second
// speed 2 and coins 20.
class TwoBlackboardsTest : public ::testing::Test {
protected:
    floatCVK* speed = MakeKey<floatCVK>("speed");
    intCVK* coins = MakeKey<intCVK>("coins");
    std::shared_ptr<CustomVariable<float>> firstSpeed = Holding(1.0f);
    std::shared_ptr<CustomVariable<float>> secondSpeed = Holding(2.0f);
    std::shared_ptr<CustomVariable<int>> secondCoins = Holding(20);
    ListedBlackboard* first = MakeBoard("First", [&](ListedBlackboard& b) { b.Add(*speed, firstSpeed); });
    ListedBlackboard* second = MakeBoard("Second", [&](ListedBlackboard& b) {
        b.Add(*speed, secondSpeed);
        b.Add(*coins, secondCoins);
    });
};

} // namespace kestrun::test_support
