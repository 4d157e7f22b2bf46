#include "framework/actors/conditions/condition_variable_tests.h"

namespace kestrun {

namespace {

// AND reads every entry (an empty list passes); OR stops at the first pass.
template <class List, class Passes>
bool Combine(bool orMode, const List& entries, Passes passes) {
    if (orMode) {
        for (const auto& entry : entries)
            if (passes(entry)) return true;
        return false;
    }
    bool all = true;
    for (const auto& entry : entries) all = passes(entry) && all;
    return all;
}

} // namespace

void BoolSOCondition::BeginForAny() {
    SOCondition::BeginForAny();
    for (auto& field : _booleanFields) field.GetByMain(Main());
}

bool BoolSOCondition::OnEvaluate() {
    return Combine(_evaluateAsOR, _booleanFields, [](const auto& field) { return field.Value(); });
}

void BoolSOCondition::Describe(engine::TypeBuilder<BoolSOCondition>& t) {
    using engine::FieldAccess;
    t.Base<SOCondition>()
        .Field<&BoolSOCondition::_booleanFields>("_booleanFields", FieldAccess::Private)
        .Field<&BoolSOCondition::_evaluateAsOR>("_evaluateAsOR", FieldAccess::Private);
}

// A field without a key reads its default: there is nothing to resolve
// (and no global-road error to log for it).
void NumericSOCondition::Entry::GetValues(IMainBehaviour* main) {
    if (_tested.Key) _tested.Get(main, nullptr, false);
    if (_against.Key) _against.Get(main, nullptr, false);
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
    return Combine(_evaluateAsOR, _entries, [](const Entry& entry) { return entry.Test(); });
}

void NumericSOCondition::Describe(engine::TypeBuilder<NumericSOCondition>& t) {
    using engine::FieldAccess;
    t.Base<SOCondition>()
        .Field<&NumericSOCondition::_entries>("_entries", FieldAccess::Private)
        .Field<&NumericSOCondition::_evaluateAsOR>("_evaluateAsOR", FieldAccess::Private);
}

} // namespace kestrun
