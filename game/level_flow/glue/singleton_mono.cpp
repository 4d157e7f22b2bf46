/*
 * Holds the type-independent half of the singleton: Resolve() serves lookups and Claim() serves
 * awakening components, both working on the slot the template passes in.
 */
#include "game/level_flow/glue/singleton_mono.h"

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"

namespace game {

void SingletonMonoBase::DontDestroyOnLoad() { engine::Object::DontDestroyOnLoad(sceneObject()); }

engine::Component* SingletonMonoBase::Resolve(engine::Ref<engine::Component>& slot, const engine::TypeInfo& type,
                                              Find find, Add add) {
    if (slot.get() != nullptr) return slot.get();
    if (engine::Component* found = find()) {
        slot = found;
        return found;
    }
    engine::Debug::Log("Create singleton object: " + type.name);
    // The result of add is ignored; the slot is filled by the new component's Awake, which calls
    // Claim().
    add(engine::SceneObject::Create(type.name));
    if (slot.get() == nullptr) {
        engine::Debug::LogWarning("Can't find singleton object: " + type.name);
        engine::Debug::LogError("Can't create singleton object: " + type.name);
    }
    return slot.get();
}

void SingletonMonoBase::Claim(engine::Ref<engine::Component>& slot) {
    if (slot.get() == nullptr) {
        // Set before AwakeValidly(), so a call to Instance() from there returns this component.
        slot = this;
        AwakeValidly();
    } else if (slot.get() != this) {
        engine::Object::Destroy(this);
    }
}

void SingletonMonoBase::HookReset(bool& hooked, void (*reset)()) {
    if (hooked) return;
    hooked = true;
    engine::AddResetHook(reset);
}

} // namespace game
