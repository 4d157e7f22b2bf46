#include "engine/render/particle_system.h"

#include <exception>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace engine {

void ParticleSystem::Stop() {
    if (!playing_) return;
    playing_ = false;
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
