/*
 * Runs the begin, evaluate and end cycle on a condition that is referenced directly or read from a
 * variable. Begin resolves the variable and settles hasCondition_; Evaluate and End rely on that
 * flag, so Begin has to come first. The condition pointer itself is not stored but looked up again
 * on each call.
 */
#include "framework/fields/states/condition_field.h"

#include "framework/blackboards/core/variable_class_table.h"
#include "framework/fields/relations/relation_variable_field.h"

namespace kestrun {

// Defined here so that the header needs only a forward declaration and not the relation field
// template.
struct ConditionVariableField {
    RelationVariableField<IConditionCVK> field;
};

ConditionField::ConditionField() : variable_(std::make_unique<ConditionVariableField>()) {}
// Gives the copy its own holder, so resolving one field leaves the other's variable alone. The
// flag is copied too: a copy of a begun field counts as begun.
ConditionField::ConditionField(const ConditionField& other)
    : ConditionReference(other.ConditionReference), Mode(other.Mode), hasCondition_(other.hasCondition_),
      variable_(std::make_unique<ConditionVariableField>(*other.variable_)) {}
ConditionField& ConditionField::operator=(const ConditionField& other) {
    if (this != &other) {
        ConditionReference = other.ConditionReference;
        Mode = other.Mode;
        hasCondition_ = other.hasCondition_;
        *variable_ = *other.variable_;
    }
    return *this;
}
// Placed here because unique_ptr needs the complete holder type to delete it.
ConditionField::~ConditionField() = default;

ICondition* ConditionField::Condition() const {
    switch (Mode) {
    case ConditionRetrieval::Variable: return variable_->field.Value().get();
    case ConditionRetrieval::Direct: return dynamic_cast<ICondition*>(ConditionReference.get());
    }
    // Reached only when Mode holds a number other than 0 or 1.
    return nullptr;
}

void ConditionField::Begin(IMainBehaviour* main) {
    // Depends on the key, not on Mode: a direct field with a key also resolves its variable. A
    // null main leads to the global lookup.
    if (variable_->field.Key) variable_->field.GetByMain(main, nullptr, false);
    hasCondition_ = IsVariable() ? variable_->field.Value().get() != nullptr : ConditionReference.get() != nullptr;
    // A direct reference that is no condition counts as none.
    if (hasCondition_ && Condition() == nullptr) hasCondition_ = false;
    if (hasCondition_) Condition()->Begin(main);
}

bool ConditionField::Evaluate() { return hasCondition_ ? Condition()->Evaluate() : true; }

// The flag stays set, so HasCondition() keeps its answer until the next Begin.
void ConditionField::End() {
    if (hasCondition_) Condition()->End();
}

void ConditionField::SetVariableKey(IConditionCVK* key) { variable_->field.Key = key; }

void ConditionField::Describe(engine::TypeBuilder<ConditionField>& t) {
    t.ValueType().Field<&ConditionField::ConditionReference>("ConditionReference").Field<&ConditionField::Mode>("Mode");
}

void ConditionField::RegisterTypes() {
    engine::RegisterType<IConditionCVK>();
    VariableClassTable::Register<engine::InterfaceRef<ICondition>>();
    engine::RegisterType<ConditionField>();
}

} // namespace kestrun
