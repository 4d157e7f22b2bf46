#pragma once
// Tells subscribers when the particle system it stands for has stopped.
// The engine has no particle systems yet: the system is held as a plain
// component and OnParticleSystemStopped is the notification to call.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

class ParticleListener : public engine::Component {
public:
    MulticastAction<ParticleListener*> onParticleStopped;

    engine::Component* Particle() const { return particle_.get(); }
    void SetParticle(engine::Component* particle) { particle_ = particle; }

    // The engine's particle-system-stopped notification.
    void OnParticleSystemStopped() { onParticleStopped.Invoke(this); }

    static void Describe(engine::TypeBuilder<ParticleListener>& t) {
        t.Base<engine::Component>().Field<&ParticleListener::particle_>("_particle");
    }

private:
    engine::Ref<engine::Component> particle_;
};

} // namespace kestrun
