#pragma once
// Writing configured animator parameters: the static writer of one
// parameter record, and the state behaviour that writes its records when
// its state is entered, updated or left.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/state_behaviour.h"
#include "engine/core/types/type_builder.h"

namespace engine {
class Animator;
}

namespace velmor {

enum class UpdateTime : int { OnStateEnter = 0, OnStateUpdate = 1, OnStateExit = 2 };

// Parameter types as content numbers them.
enum class AnimatorParameterKind : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct SetParameter {
    UpdateTime updateTime = UpdateTime::OnStateEnter;
    bool BoolSetValue = false;
    float FloatSetValue = 0.0f; // also the source of int values

    static void Describe(engine::TypeBuilder<SetParameter>& t);
};

struct ParameterToSet {
    AnimatorParameterKind ParameterType = AnimatorParameterKind::Float;
    std::string Name;
    std::vector<SetParameter> SetValues;

    // Every value in order, whatever its moment: the last one wins.
    static void SetAnimatorParameter(engine::Animator& animator, const ParameterToSet& parameter);

    static void Describe(engine::TypeBuilder<ParameterToSet>& t);
};

class SetParameterAnimator : public engine::StateBehaviour {
public:
    std::vector<ParameterToSet> ParametersToSet;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

    // Sorts the records into per-moment tables, once.
    void Initialize();
    bool initialized() const { return initialized_; }

    static void Describe(engine::TypeBuilder<SetParameterAnimator>& t);

private:
    template <class V>
    using Table = std::array<std::vector<std::pair<int, V>>, 3>;

    // Floats, then ints, then bools, then triggers, each in entry order.
    void Apply(engine::Animator& animator, UpdateTime moment) const;
    template <class V>
    void Add(Table<V>& table, const std::string& name, UpdateTime moment, V value);

    bool initialized_ = false;
    Table<float> floatParameters_;
    Table<int> intParameters_;
    Table<bool> boolParameters_;
    Table<bool> triggerParameters_;
};

} // namespace velmor
