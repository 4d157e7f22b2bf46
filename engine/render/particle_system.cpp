/*
 * Runs a particle system as a clock, without simulating particles: Update advances clock_, and
 * lastDeath_ holds the time when the last particle is gone. Play arms notifyPending_; Stop, Clear
 * and Update then go through NotifyWhenStopped, which tells the handlers once when nothing is
 * alive any more. Emit just pushes lastDeath_ further out.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <exception>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Children() const {
    std::vector<ParticleSystem*> out = sceneObject()->GetComponentsInChildren<ParticleSystem>(true);
    // Takes this system out of the search result, or Clear would record its call twice.
    out.erase(std::remove(out.begin(), out.end(), this), out.end());
    return out;
}

void ParticleSystem::Play(bool withChildren) {
    // Children come before the early return, so a parent that is already playing still starts its
    // stopped children.
    if (withChildren)
        for (ParticleSystem* child : Children()) child->Play(false);
    if (playing_ && emitting_) return;
    calls_.push_back({CallKind::Play});
    // Rewind only when nothing is alive, because the deaths of live particles are measured on this
    // clock.
    if (!IsAlive()) {
        clock_ = 0.0;
        lastDeath_ = 0.0;
    }
    playStart_ = clock_;
    playing_ = true;
    emitting_ = true;
    notifyPending_ = true;
}

void ParticleSystem::EndEmission(double at) {
    emitting_ = false;
    // Particles born up to the end live out their lifetime.
    lastDeath_ = std::max(lastDeath_, at + std::max(0.0f, startLifetime));
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    if (withChildren)
        for (ParticleSystem* child : Children()) child->Stop(false, behavior);
    if (!playing_) return;
    calls_.push_back({CallKind::Stop});
    playing_ = false;
    if (emitting_) EndEmission(clock_);
    // Pulling the last death back to now ends IsAlive(), so the handlers are told within this call
    // and not in a later Update.
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) lastDeath_ = clock_;
    NotifyWhenStopped();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    calls_.push_back({CallKind::Emit, count});
    emitted_ += count;
    lastDeath_ = std::max(lastDeath_, clock_ + std::max(0.0f, startLifetime));
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren)
        for (ParticleSystem* child : Children()) child->Clear(false);
    calls_.push_back({CallKind::Clear});
    lastDeath_ = clock_;
    // A system that is still emitting stays alive here, so clearing it tells no handler.
    NotifyWhenStopped();
}

void ParticleSystem::Update() {
    if (!playing_ && !IsAlive()) return;
    clock_ += useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Emission ends at its due time, not at the frame's: with duration 5, lifetime 2 and a frame
    // landing at 5.3, the last death is 7, not 7.3. The small margin accepts summed frame times
    // that fall just short.
    if (emitting_ && !loop && clock_ - playStart_ + 1e-5 >= duration) EndEmission(playStart_ + duration);
    NotifyWhenStopped();
}

void ParticleSystem::NotifyWhenStopped() {
    if (!notifyPending_ || IsAlive()) return;
    playing_ = false;
    // Cleared before the handlers run, so one that calls Play can arm the next notification.
    notifyPending_ = false;
    Notify();
}

void ParticleSystem::Notify() {
    // Handlers may add or destroy components while told: walk a snapshot of weak handles.
    std::vector<Ref<Component>> handlers;
    for (Component* component : sceneObject()->components())
        if (dynamic_cast<IParticleSystemStoppedHandler*>(component) != nullptr) handlers.emplace_back(component);
    for (const Ref<Component>& handler : handlers) {
        auto* told = dynamic_cast<IParticleSystemStoppedHandler*>(handler.get());
        if (told == nullptr) continue;
        try {
            told->OnParticleSystemStopped();
        } catch (const std::exception& error) {
            Debug::LogException(error, handler.get());
        }
    }
}

} // namespace engine
