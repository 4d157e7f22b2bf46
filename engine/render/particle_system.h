#pragma once
// Particles as data: headless runs draw nothing, but a system keeps the
// time model its users wait on. Playing emits for `duration` seconds (for
// ever when looping); each particle lives `startLifetime` seconds. Stop
// ends emission and lets live particles run out (or clears them); when a
// system that played has stopped emitting and its last particle is gone,
// the components of its object that implement IParticleSystemStoppedHandler
// are told, in component order. Every accepted call is recorded in calls().
//
//   system->Play();
//   system->Stop();   // after startLifetime: every handler on the object hears OnParticleSystemStopped()

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"

namespace engine {

class IParticleSystemStoppedHandler {
public:
    virtual ~IParticleSystemStoppedHandler() = default;
    virtual void OnParticleSystemStopped() = 0;
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem final : public Component {
public:
    enum class CallKind { Play, Stop, Emit, Clear };
    struct Call {
        CallKind kind;
        int count = 0; // Emit
    };

    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    bool useUnscaledTime = false;

    // Children are the particle systems below this one's object.
    void Play(bool withChildren = true);
    // Does nothing on a system that is not playing. A handler's exception is
    // logged and the others are still told.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Particles at once, playing or not.
    void Emit(int count);
    // Removes the live particles.
    void Clear(bool withChildren = true);

    // From Play until Stop or the natural end (emission over, particles gone).
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still live.
    bool IsAlive() const { return emitting_ || clock_ < lastDeath_; }
    bool isStopped() const { return !playing_ && !IsAlive(); }
    // Seconds since the last Play.
    float time() const { return static_cast<float>(clock_ - playStart_); }
    // Particles made by Emit since the system was created.
    int emittedCount() const { return emitted_; }

    const std::vector<Call>& calls() const { return calls_; }

    void Update() override;

    static void Describe(TypeBuilder<ParticleSystem>& t) {
        t.Base<Component>()
            .Field<&ParticleSystem::duration>("duration")
            .Field<&ParticleSystem::loop>("loop")
            .Field<&ParticleSystem::startLifetime>("startLifetime")
            .Field<&ParticleSystem::useUnscaledTime>("useUnscaledTime");
    }

private:
    std::vector<ParticleSystem*> Children() const;
    void EndEmission(double at);
    // Tells the handlers once the system that played is wholly stopped.
    void NotifyWhenStopped();
    void Notify();

    double clock_ = 0.0;
    double playStart_ = 0.0;
    double lastDeath_ = 0.0; // when the last live particle dies
    int emitted_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool notifyPending_ = false;
    std::vector<Call> calls_;
};

} // namespace engine
