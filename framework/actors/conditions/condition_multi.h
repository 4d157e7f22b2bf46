#pragma once
// A scene condition over other scene conditions. Each member is evaluated
// through its own inversion and records its own result; the multi
// condition's _not then inverts the combined answer.
//
//   AND: every member is evaluated (every record is current); all must pass.
//   OR:  stops at the first member that passes; an empty list fails.
//
// An empty member slot is an authoring fault: it is logged at Begin and
// skipped.

#include <vector>

#include "engine/core/objects/object.h"
#include "framework/actors/conditions/condition_bases.h"

namespace kestrun {

enum class ConditionCombineMode : int32_t { OR = 0, AND = 1 };

using MonoConditionList = std::vector<engine::Ref<MonoCondition>>;

// Walks the conditions in order by mode; evaluate gives one condition's share.
bool CombineConditions(ConditionCombineMode mode, const MonoConditionList& conditions,
                       bool (*evaluate)(MonoCondition&));
// Logs each empty slot of a condition list, naming its owner.
void ReportEmptyConditionSlots(const MonoConditionList& conditions, const engine::Object* owner);

class MultiMonoCondition : public MonoCondition {
public:
    using Mode = ConditionCombineMode;

    MonoConditionList& MonoConditions() { return monoConditions_; }
    void SetMode(Mode mode) { mode_ = mode; }

    static void Describe(engine::TypeBuilder<MultiMonoCondition>& t);

protected:
    void BeginForAny() override;
    bool OnEvaluate() override;

private:
    Mode mode_ = Mode::AND;
    MonoConditionList monoConditions_;
};

} // namespace kestrun
