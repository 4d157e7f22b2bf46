#pragma once
// Particles as data: headless runs emit nothing, and a system is only
// playing or stopped. Stopping a playing system tells the components of
// its object that implement IParticleSystemStoppedHandler (the framework's
// particle listeners and pooled particles), in component order.
//
//   system->Play();
//   system->Stop();   // every handler on the object: OnParticleSystemStopped()

#include "engine/core/component.h"
#include "engine/core/type_builder.h"

namespace engine {

class IParticleSystemStoppedHandler {
public:
    virtual ~IParticleSystemStoppedHandler() = default;
    virtual void OnParticleSystemStopped() = 0;
};

class ParticleSystem final : public Component {
public:
    bool isPlaying() const { return playing_; }
    void Play() { playing_ = true; }
    // Does nothing on a stopped system. A handler's exception is logged and
    // the others are still told.
    void Stop();

    static void Describe(TypeBuilder<ParticleSystem>& t) { t.Base<Component>(); }

private:
    bool playing_ = false;
};

} // namespace engine
