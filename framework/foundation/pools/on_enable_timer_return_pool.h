#pragma once
// Sends its object back to its pool a fixed time after each enable.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/services/timer.h"

namespace kestrun {

class OnEnableTimerReturnPool : public engine::Component {
public:
    void Configure(float duration, GOPoolMember* poolMember) {
        timer_ = Timer(duration, false);
        poolMember_ = poolMember;
    }

    void OnEnable() override { timer_.Reset(); }
    void Update() override {
        if (timer_.IsFinished()) return;
        timer_.Tick(1.0f);
        if (timer_.IsFinished())
            if (GOPoolMember* member = poolMember_.get()) member->ReturnPool();
    }

    static void Describe(engine::TypeBuilder<OnEnableTimerReturnPool>& t) {
        using engine::FieldAccess;
        t.Base<engine::Component>()
            .Field<&OnEnableTimerReturnPool::timer_>("_timer", FieldAccess::Private)
            .Field<&OnEnableTimerReturnPool::poolMember_>("_poolMember", FieldAccess::Private);
    }

private:
    Timer timer_;
    engine::Ref<GOPoolMember> poolMember_;
};

} // namespace kestrun
