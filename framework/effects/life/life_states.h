#pragma once
// An actor's life as bool flags in its blackboard, which these states set
// and clear; the actor's machine decides when each runs.
//
//   GeneralDeadState  enter: dead := true; 1 s of game time later: afterlife := true
//                     (also when the state was exited meanwhile)
//   GeneralLivingStartFromAfterlifeAlive / Dead  afterlife and should-die := false,
//                     the body moved by physics again / held kinematic
//   GeneralLivingStartAfterlife                  stops the main at once

#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class GeneralLivingStartAfterlife : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<GeneralLivingStartAfterlife>& t) { t.Base<MonoStateComponent>(); }

protected:
    void OnActorEnter() override;
};

// The two living starts differ only in what the body becomes.
class GeneralLivingStartFromAfterlife : public MonoStateComponent {
public:
    explicit GeneralLivingStartFromAfterlife(bool kinematic = false) : kinematic_(kinematic) {}
    VariableField<boolCVK, bool> isAfterlife_;
    VariableField<boolCVK, bool> shouldDie_;
    VariableField<RigidbodyCVK> rigidbody_;

    static void Describe(engine::TypeBuilder<GeneralLivingStartFromAfterlife>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;

private:
    bool kinematic_;
};

class GeneralLivingStartFromAfterlifeAlive : public GeneralLivingStartFromAfterlife {
public:
    GeneralLivingStartFromAfterlifeAlive() : GeneralLivingStartFromAfterlife(false) {}
    static void Describe(engine::TypeBuilder<GeneralLivingStartFromAfterlifeAlive>& t) {
        t.Base<GeneralLivingStartFromAfterlife>();
    }
};

class GeneralLivingStartFromAfterlifeDead : public GeneralLivingStartFromAfterlife {
public:
    GeneralLivingStartFromAfterlifeDead() : GeneralLivingStartFromAfterlife(true) {}
    static void Describe(engine::TypeBuilder<GeneralLivingStartFromAfterlifeDead>& t) {
        t.Base<GeneralLivingStartFromAfterlife>();
    }
};

class GeneralDeadState : public MonoStateComponent {
public:
    VariableField<boolCVK, bool> isAfterlife_;
    VariableField<boolCVK, bool> isDead_;

    static void Describe(engine::TypeBuilder<GeneralDeadState>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;

private:
    engine::Routine DelayedDeath();
};

} // namespace kestrun
