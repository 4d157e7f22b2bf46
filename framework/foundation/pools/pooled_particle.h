#pragma once
// Sends its object back to its pool when the particle system on it stops.
// The particle layer calls OnParticleSystemStopped, as it does for the
// particle listeners.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/pools/go_pool_member.h"

namespace kestrun {

class PooledParticle : public engine::Component {
public:
    void SetPoolMember(GOPoolMember* poolMember) { poolMember_ = poolMember; }
    void OnParticleSystemStopped() {
        if (GOPoolMember* member = poolMember_.get()) member->ReturnPool();
    }

    static void Describe(engine::TypeBuilder<PooledParticle>& t) {
        t.Base<engine::Component>().Field<&PooledParticle::poolMember_>("_poolMember", engine::FieldAccess::Private);
    }

private:
    engine::Ref<GOPoolMember> poolMember_;
};

} // namespace kestrun
