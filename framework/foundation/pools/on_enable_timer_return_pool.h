#pragma once
// Sends its object back to its pool a fixed time after each enable.

#include "engine/core/component.h"
#include "engine/core/type_builder.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/services/timer.h"

namespace kestrun {

class OnEnableTimerReturnPool : public engine::Component {
public:
    void Configure(float duration, GOPoolMember* poolMember) {
        _timer = Timer(duration, false);
        _poolMember = poolMember;
    }

    void OnEnable() override { _timer.Reset(); }
    void Update() override {
        if (_timer.IsFinished()) return;
        _timer.Tick(1.0f);
        if (_timer.IsFinished())
            if (GOPoolMember* member = _poolMember.get()) member->ReturnPool();
    }

    static void Describe(engine::TypeBuilder<OnEnableTimerReturnPool>& t) {
        using engine::FieldAccess;
        t.Base<engine::Component>()
            .Field<&OnEnableTimerReturnPool::_timer>("_timer", FieldAccess::Private)
            .Field<&OnEnableTimerReturnPool::_poolMember>("_poolMember", FieldAccess::Private);
    }

private:
    Timer _timer;
    engine::Ref<GOPoolMember> _poolMember;
};

} // namespace kestrun
