/*
 * Judges lists of variable fields and folds the single answers into one. BeginForAny resolves the
 * fields against the begun main, and OnEvaluate reads them without resolving them again, so a
 * change of main needs a new Begin first. Both conditions share Combine and differ in what one
 * entry's pass means: a bool field's value, or the outcome of a number comparison.
 */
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
    // With the operands swapped, && would skip passes after the first failure and the later
    // entries would go unread.
    for (const auto& entry : entries) all = passes(entry) && all;
    return all;
}

} // namespace

void BoolSOCondition::BeginForAny() {
    SOCondition::BeginForAny();
    for (auto& field : booleanFields_) field.GetByMain(Main());
}

bool BoolSOCondition::OnEvaluate() {
    return Combine(evaluateAsOR_, booleanFields_, [](const auto& field) { return field.Value(); });
}

void BoolSOCondition::Describe(engine::TypeBuilder<BoolSOCondition>& t) {
    using engine::FieldAccess;
    t.Base<SOCondition>()
        .Field<&BoolSOCondition::booleanFields_>("_booleanFields", FieldAccess::Private)
        .Field<&BoolSOCondition::evaluateAsOR_>("_evaluateAsOR", FieldAccess::Private);
}

// A field without a key reads its default: there is nothing to resolve
// (and no global-road error to log for it).
void NumericSOCondition::Entry::GetValues(IMainBehaviour* main) {
    if (tested_.Key) tested_.Get(main, nullptr, false);
    if (against_.Key) against_.Get(main, nullptr, false);
}

// The comparison comes first and not_ flips it last. With tested 3, against 5 and Greater the
// result is false, and not_ turns it into true. A NaN on either side makes all five comparisons
// false, so such an entry passes just when not_ is set.
bool NumericSOCondition::Entry::Test() const {
    const float tested = tested_.Value();
    const float against = against_.Value();
    bool result = true;
    switch (comparison_) {
    case NumberComparisonMode::Greater: result = tested > against; break;
    case NumberComparisonMode::GreaterOrEqual: result = tested >= against; break;
    case NumberComparisonMode::Smaller: result = tested < against; break;
    case NumberComparisonMode::SmallerOrEqual: result = tested <= against; break;
    case NumberComparisonMode::Equal: result = tested == against; break;
    }
    return result != not_;
}

void NumericSOCondition::Entry::Describe(engine::TypeBuilder<Entry>& t) {
    t.ValueType()
        .Field<&Entry::not_>("_not")
        .Field<&Entry::tested_>("_tested")
        .Field<&Entry::against_>("_against")
        .Field<&Entry::comparison_>("_comparison");
    // Both names are set by hand to the form with the outer class in front, because Entry alone
    // does not say whose entry it is.
    t.info().name = t.info().fullName = "NumericSOCondition.Entry";
}

void NumericSOCondition::BeginForAny() {
    SOCondition::BeginForAny();
    for (Entry& entry : entries_) entry.GetValues(Main());
}

bool NumericSOCondition::OnEvaluate() {
    return Combine(evaluateAsOR_, entries_, [](const Entry& entry) { return entry.Test(); });
}

void NumericSOCondition::Describe(engine::TypeBuilder<NumericSOCondition>& t) {
    using engine::FieldAccess;
    t.Base<SOCondition>()
        .Field<&NumericSOCondition::entries_>("_entries", FieldAccess::Private)
        .Field<&NumericSOCondition::evaluateAsOR_>("_evaluateAsOR", FieldAccess::Private);
}

} // namespace kestrun
