/*
 * Writes configured values into animator parameters in two ways.
 * ParameterToSet::SetAnimatorParameter writes one record straight away by name and ignores the
 * moments. SetParameterAnimator instead sorts its records once into tables by value kind and
 * moment, keyed by name hash, and its state callbacks write only the slot of their own moment.
 */
#include "studio/animation_audio/animator_parameters.h"

#include "engine/animation/animator.h"
#include "engine/core/diagnostics/debug.h"

namespace velmor {

namespace {

// Maps a moment to its table index. A number outside 0 to 2, such as 7 from content, falls back to
// slot 0, the enter moment, so the array index stays in range.
size_t Slot(UpdateTime moment) {
    const int index = static_cast<int>(moment);
    return index >= 0 && index < 3 ? static_cast<size_t>(index) : 0;
}

} // namespace

void SetParameter::Describe(engine::TypeBuilder<SetParameter>& t) {
    t.Field<&SetParameter::updateTime>("UpdateTime")
        .Field<&SetParameter::BoolSetValue>("BoolSetValue")
        .Field<&SetParameter::FloatSetValue>("FloatSetValue");
}

void ParameterToSet::Describe(engine::TypeBuilder<ParameterToSet>& t) {
    t.Field<&ParameterToSet::ParameterType>("ParameterType")
        .Field<&ParameterToSet::Name>("Name")
        .Field<&ParameterToSet::SetValues>("SetValues");
}

void ParameterToSet::SetAnimatorParameter(engine::Animator& animator, const ParameterToSet& parameter) {
    for (const SetParameter& value : parameter.SetValues) {
        switch (parameter.ParameterType) {
        case AnimatorParameterKind::Float: animator.SetFloat(parameter.Name, value.FloatSetValue); break;
        case AnimatorParameterKind::Trigger:
            if (value.BoolSetValue) {
                animator.SetTrigger(parameter.Name);
            } else {
                animator.ResetTrigger(parameter.Name);
            }
            break;
        case AnimatorParameterKind::Bool: animator.SetBool(parameter.Name, value.BoolSetValue); break;
        // Takes Int and also any kind number not listed above. The cast drops the fraction: 2.9 is
        // written as 2 and -2.9 as -2.
        default: animator.SetInteger(parameter.Name, static_cast<int>(value.FloatSetValue)); break;
        }
    }
}

void SetParameterAnimator::Describe(engine::TypeBuilder<SetParameterAnimator>& t) {
    t.Base<engine::StateBehaviour>().Field<&SetParameterAnimator::ParametersToSet>("ParametersToSet");
}

// Files one value under its moment and refuses a repeat. For a bool "Run" with true on enter and
// false on exit, slots 0 and 2 get one entry each; another enter value is logged and dropped. The
// check covers one table only, so the same name under a different kind is not compared.
template <class V>
void SetParameterAnimator::Add(Table<V>& table, const std::string& name, UpdateTime moment, V value) {
    const int hash = engine::Animator::StringToHash(name);
    auto& entries = table[Slot(moment)];
    for (const auto& entry : entries) {
        if (entry.first == hash) {
            // One value per name and moment: a second is an authoring fault.
            engine::Debug::LogError("SetParameterAnimator: parameter '" + name +
                                    "' has more than one value for the same moment; the first is kept");
            return;
        }
    }
    entries.emplace_back(hash, value);
}

// Later edits to ParametersToSet do not reach the tables. Calling this again does not rebuild
// them: each value already filed is met as a repeat and logged as an error.
void SetParameterAnimator::Initialize() {
    initialized_ = true;
    for (const ParameterToSet& parameter : ParametersToSet) {
        for (const SetParameter& value : parameter.SetValues) {
            switch (parameter.ParameterType) {
            case AnimatorParameterKind::Float:
                Add(floatParameters_, parameter.Name, value.updateTime, value.FloatSetValue);
                break;
            case AnimatorParameterKind::Int:
                Add(intParameters_, parameter.Name, value.updateTime, static_cast<int>(value.FloatSetValue));
                break;
            case AnimatorParameterKind::Bool:
                Add(boolParameters_, parameter.Name, value.updateTime, value.BoolSetValue);
                break;
            case AnimatorParameterKind::Trigger:
                Add(triggerParameters_, parameter.Name, value.updateTime, value.BoolSetValue);
                break;
            // An unknown kind is left out here, whereas SetAnimatorParameter would write it as an
            // integer.
            default: break;
            }
        }
    }
}

void SetParameterAnimator::Apply(engine::Animator& animator, UpdateTime moment) const {
    const size_t slot = Slot(moment);
    for (const auto& [hash, value] : floatParameters_[slot]) animator.SetFloat(hash, value);
    for (const auto& [hash, value] : intParameters_[slot]) animator.SetInteger(hash, value);
    for (const auto& [hash, value] : boolParameters_[slot]) animator.SetBool(hash, value);
    // For a trigger the stored bool picks the action: true sets it, false clears one that is still
    // pending.
    for (const auto& [hash, value] : triggerParameters_[slot]) {
        if (value) {
            animator.SetTrigger(hash);
        } else {
            animator.ResetTrigger(hash);
        }
    }
}

// The tables are built on first use, so the records must be complete before the state is first
// entered.
void SetParameterAnimator::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!initialized_) Initialize();
    Apply(animator, UpdateTime::OnStateEnter);
}

// Does not build the tables itself; until they are built they are empty and this writes nothing.
void SetParameterAnimator::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    Apply(animator, UpdateTime::OnStateUpdate);
}

void SetParameterAnimator::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!initialized_) Initialize();
    Apply(animator, UpdateTime::OnStateExit);
}

} // namespace velmor
