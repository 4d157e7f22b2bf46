#pragma once
// A scene condition that judges by a condition asset, so that lists of
// scene conditions (the evaluate state, the multi condition) can hold the
// asset tests (bool and numeric variables):
//
//   {"type": "SOMonoCondition", "fields": {"_soCondition": "conditions/Hot.asset.json"}}
//
// The asset is begun with this condition's main and ended with it; its own
// _not applies first, then this one's. Assets are used in place, so one
// asset serves one main at a time. An empty asset slot is logged at Begin
// and evaluates false.

#include "engine/core/objects/object.h"
#include "framework/actors/conditions/condition_bases.h"

namespace kestrun {

class SOMonoCondition : public MonoCondition {
public:
    SOCondition* Condition() const { return soCondition_.get(); }
    void SetCondition(SOCondition* condition) { soCondition_ = condition; }

    static void Describe(engine::TypeBuilder<SOMonoCondition>& t);

protected:
    void BeginForAny() override;
    void EndForAny() override;
    bool OnEvaluate() override;

private:
    engine::Ref<SOCondition> soCondition_;
};

} // namespace kestrun
