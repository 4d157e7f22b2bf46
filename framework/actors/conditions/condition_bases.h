#pragma once
// The three bases of a yes/no test bound to one main at a time:
//
//   condition->Begin(actor);         // binds, runs the begin hooks by kind
//   if (condition->Evaluate()) ...   // any number of times
//   condition->End();                // runs the end hooks; keeps the main
//
// MonoCondition (scene component) and SOCondition (data asset) invert by
// their authored _not and record every result; ZidazizCondition (plain
// object) does neither. A condition is used in place, never cloned, so one
// condition serves one main at a time.

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/core/types/type_builder.h"
#include "framework/fields/states/condition.h"
#include "framework/variables/core/main_kinds.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

class MultiMonoCondition;

// The begin and end hooks every condition base offers (all empty).
class ConditionHooks {
public:
    virtual ~ConditionHooks() = default;

protected:
    virtual void EndForUnit() {}
    virtual void EndForActor() {}
    virtual void EndForAny() {}
    virtual void EndForAnyMain() {}
    virtual void BeginForAnyMain() {}
    virtual void BeginForUnit() {}
    virtual void BeginForActor() {}
    virtual void BeginForAny() {}

    friend struct ConditionBinding;
};

// The main of the last Begin, seen as a unit and as an actor. Fields an
// earlier Begin set and this one does not keep their values.
struct ConditionBinding {
    engine::InterfaceRef<IUnit> unit_;
    engine::InterfaceRef<IActor> actor_;
    engine::InterfaceRef<IMainBehaviour> main_;
    engine::InterfaceRef<IVariableBlackboard> variableBlackboard_;
    bool isUnit_ = false;
    bool isActor_ = false;
    bool hasMain_ = false;

    // keepBlackboard: also store the actor's blackboard.
    void Begin(IMainBehaviour* main, ConditionHooks& hooks, bool keepBlackboard);
    void End(ConditionHooks& hooks);
};

// What MonoCondition and SOCondition share: the binding, the inversion by
// their authored _not and the record of every result.
class RecordedCondition : public ICondition, public ConditionHooks {
public:
    void Begin(IMainBehaviour* main) override { binding_.Begin(main, *this, true); }
    void End() override { binding_.End(*this); }
    bool Evaluate() override { return RecordEvaluation(); }
    virtual std::string Description() const { return std::string(); }
    // The authored inversion.
    virtual bool Not() const = 0;

    IUnit* Unit() const { return binding_.unit_.get(); }
    IActor* Actor() const { return binding_.actor_.get(); }
    IMainBehaviour* Main() const { return binding_.main_.get(); }
    IVariableBlackboard* VariableBlackboard() const { return binding_.variableBlackboard_.get(); }
    bool IsUnit() const { return binding_.isUnit_; }
    bool IsActor() const { return binding_.isActor_; }
    bool HasMain() const { return binding_.hasMain_; }
    bool WasEverEvaluated() const { return wasEverEvaluated_; }
    bool LatestEvaluation() const { return latestEvaluation_; }

protected:
    virtual bool OnEvaluate() { return true; }

private:
    // Marks evaluated, inverts by _not, records and returns the result; the
    // multi condition runs its members through it.
    bool RecordEvaluation();
    friend class MultiMonoCondition;

    ConditionBinding binding_;
    bool wasEverEvaluated_ = false;
    bool latestEvaluation_ = false;
};

class MonoCondition : public engine::Component, public RecordedCondition {
public:
    bool Not() const override { return not_; }
    void SetNot(bool on) { not_ = on; }

    static void Describe(engine::TypeBuilder<MonoCondition>& t);

private:
    bool not_ = false;
};

class SOCondition : public engine::DataAsset, public RecordedCondition {
public:
    bool Not() const override { return not_; }
    void SetNot(bool on) { not_ = on; }

    static void Describe(engine::TypeBuilder<SOCondition>& t);

private:
    bool not_ = false;
};

class ZidazizCondition : public ICondition, public ConditionHooks {
public:
    void Begin(IMainBehaviour* main) override { binding_.Begin(main, *this, false); }
    void End() override { binding_.End(*this); }
    bool Evaluate() override { return true; }

    IUnit* Unit() const { return binding_.unit_.get(); }
    IActor* Actor() const { return binding_.actor_.get(); }
    IMainBehaviour* Main() const { return binding_.main_.get(); }

    static void Describe(engine::TypeBuilder<ZidazizCondition>& t) { (void)t; }

private:
    ConditionBinding binding_;
};

} // namespace kestrun
