#pragma once
// The data-asset conditions over variables of the begun main: bool
// variables all true (or one, in OR), and number comparisons. Their fields
// are resolved against the main at every Begin (globally without a main).
//
//   AND: every entry is read, an empty list passes.
//   OR:  stops at the first pass, an empty list fails.

#include <vector>

#include "framework/actors/conditions/condition_bases.h"
#include "framework/fields/switch_fields/numeric_variable_field.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class BoolSOCondition : public SOCondition {
public:
    std::vector<RelationVariableField<boolCVK, bool>>& BooleanFields() { return booleanFields_; }
    void SetEvaluateAsOR(bool on) { evaluateAsOR_ = on; }

    static void Describe(engine::TypeBuilder<BoolSOCondition>& t);

protected:
    void BeginForAny() override;
    bool OnEvaluate() override;

private:
    std::vector<RelationVariableField<boolCVK, bool>> booleanFields_;
    bool evaluateAsOR_ = false;
};

enum class NumberComparisonMode : int32_t {
    Greater = 0,
    GreaterOrEqual = 1,
    Smaller = 2,
    SmallerOrEqual = 3,
    Equal = 4,
};

class NumericSOCondition : public SOCondition {
public:
    struct Entry {
        bool not_ = false;
        NumericVariableField tested_;
        NumericVariableField against_;
        NumberComparisonMode comparison_ = NumberComparisonMode::Greater;

        void GetValues(IMainBehaviour* main);
        // Exact float comparison; a mode outside the list passes.
        bool Test() const;

        static void Describe(engine::TypeBuilder<Entry>& t);
    };

    std::vector<Entry>& Entries() { return entries_; }
    void SetEvaluateAsOR(bool on) { evaluateAsOR_ = on; }

    static void Describe(engine::TypeBuilder<NumericSOCondition>& t);

protected:
    void BeginForAny() override;
    bool OnEvaluate() override;

private:
    std::vector<Entry> entries_;
    bool evaluateAsOR_ = false;
};

} // namespace kestrun
