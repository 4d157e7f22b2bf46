#pragma once
// An authored condition, given directly (a condition component or asset)
// or read from a condition variable, with the cycle its owner runs:
//
//   condition.Begin(actor);            // resolves, and begins a found condition
//   if (condition.Evaluate()) ...      // true without a condition
//   condition.End();
//
// Whether there is a condition is decided anew at every Begin.

#include <memory>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/fields/states/condition.h"
#include "framework/variables/keys/key_class_macros.h"

namespace kestrun {

KESTRUN_DECLARE_KEY(IConditionCVK, PLAIN, engine::InterfaceRef<ICondition>)

struct ConditionVariableField;

class ConditionField {
public:
    enum class ConditionRetrieval : int32_t { Direct = 0, Variable = 1 };

    ConditionField();
    ConditionField(const ConditionField& other);
    ConditionField& operator=(const ConditionField& other);
    ~ConditionField();

    bool IsDirect() const { return Mode == ConditionRetrieval::Direct; }
    bool IsVariable() const { return Mode == ConditionRetrieval::Variable; }
    bool HasCondition() const { return hasCondition_; }
    ICondition* Condition() const;
    void Begin(IMainBehaviour* main);
    bool Evaluate();
    void End();

    void SetVariableKey(IConditionCVK* key);

    static void Describe(engine::TypeBuilder<ConditionField>& t);
    // The key class and its variable class, registered once by the actor layer.
    static void RegisterTypes();

    engine::Ref<engine::Object> ConditionReference;
    ConditionRetrieval Mode = ConditionRetrieval::Direct;

private:
    bool hasCondition_ = false;
    std::unique_ptr<ConditionVariableField> variable_;
};

} // namespace kestrun
