#include "framework/actors/condition_variable_tests.h"

namespace kestrun {

void BoolSOCondition::BeginForAny() {
    SOCondition::BeginForAny();
    for (auto& field : _booleanFields) field.GetByMain(Main());
}

bool BoolSOCondition::OnEvaluate() {
    if (_evaluateAsOR) {
        for (const auto& field : _booleanFields)
            if (field.Value()) return true;
        return false;
    }
    bool all = true;
    for (const auto& field : _booleanFields) all = field.Value() && all;
    return all;
}

void BoolSOCondition::Describe(engine::TypeBuilder<BoolSOCondition>& t) {
    using engine::FieldAccess;
    t.Base<SOCondition>()
        .Field<&BoolSOCondition::_booleanFields>("_booleanFields", FieldAccess::Private)
        .Field<&BoolSOCondition::_evaluateAsOR>("_evaluateAsOR", FieldAccess::Private);
}

void NumericSOCondition::Entry::GetValues(IMainBehaviour* main) {
    _tested.Get(main, nullptr, false);
    _against.Get(main, nullptr, false);
}

bool NumericSOCondition::Entry::Test() const {
    const float tested = _tested.Value();
    const float against = _against.Value();
    bool result = true;
    switch (_comparison) {
    case NumberComparisonMode::Greater: result = tested > against; break;
    case NumberComparisonMode::GreaterOrEqual: result = tested >= against; break;
    case NumberComparisonMode::Smaller: result = tested < against; break;
    case NumberComparisonMode::SmallerOrEqual: result = tested <= against; break;
    case NumberComparisonMode::Equal: result = tested == against; break;
    }
    return result != _not;
}

void NumericSOCondition::Entry::Describe(engine::TypeBuilder<Entry>& t) {
    t.ValueType()
        .Field<&Entry::_not>("_not")
        .Field<&Entry::_tested>("_tested")
        .Field<&Entry::_against>("_against")
        .Field<&Entry::_comparison>("_comparison");
    t.info().name = t.info().fullName = "NumericSOCondition.Entry";
}

void NumericSOCondition::BeginForAny() {
    SOCondition::BeginForAny();
    for (Entry& entry : _entries) entry.GetValues(Main());
}

bool NumericSOCondition::OnEvaluate() {
    if (_evaluateAsOR) {
        for (const Entry& entry : _entries)
            if (entry.Test()) return true;
        return false;
    }
    bool all = true;
    for (const Entry& entry : _entries) all = entry.Test() && all;
    return all;
}

void NumericSOCondition::Describe(engine::TypeBuilder<NumericSOCondition>& t) {
    using engine::FieldAccess;
    t.Base<SOCondition>()
        .Field<&NumericSOCondition::_entries>("_entries", FieldAccess::Private)
        .Field<&NumericSOCondition::_evaluateAsOR>("_evaluateAsOR", FieldAccess::Private);
}

} // namespace kestrun
