#include "framework/effects/projectiles/laser_gun_actor.h"

#include <string>

#include "engine/core/debug.h"

namespace kestrun {

void GunModePair::Describe(engine::TypeBuilder<GunModePair>& t) {
    t.ValueType().Field<&GunModePair::ModeKey>("ModeKey").Field<&GunModePair::ModeState>("ModeState");
}

void LaserGunActor::InitializeAction() {
    Actor::InitializeAction();
    _scriptableObjectPool = nullptr;
    if (_scriptableObjectPoolCVK) _scriptableObjectPool = _scriptableObjectPoolCVK->Get(VariableBlackboard());
    IScriptableObjectPool* pool = _scriptableObjectPool ? _scriptableObjectPool->Value().get() : nullptr;
    _gunModeDictionary.Clear();
    for (const GunModePair& pair : _gunModes) {
        if (pool != nullptr)
            if (auto* sub = dynamic_cast<IInitializedSubState*>(pair.ModeState.get())) sub->Initialize(pool);
        if (!_gunModeDictionary.Insert(pair.ModeKey.get(), pair.ModeState))
            engine::Debug::LogError("LaserGunActor " + name() + ": the mode key " +
                                        (pair.ModeKey ? pair.ModeKey->name() : std::string("None")) +
                                        " is set up twice; the first mode state is kept",
                                    this);
    }
    if (pool == nullptr) return;
    for (StateField& field : _alwaysStates)
        if (auto* sub = dynamic_cast<IInitializedSubState*>(field.State()); sub != nullptr && !sub->IsInitialized())
            sub->Initialize(pool);
}

MonoStateComponent* LaserGunActor::ModeStateOf(const GenericKey* key) const {
    const engine::Ref<MonoStateComponent>* found = _gunModeDictionary.Find(key);
    if (found != nullptr && found->get() != nullptr) return found->get();
    engine::Debug::LogError("LaserGunActor " + name() + ": no mode state for the mode key " +
                                (key != nullptr ? key->name() : std::string("None")),
                            this);
    return nullptr;
}

void LaserGunActor::Begin() {
    Actor::Begin();
    if (VariableReplacerState* replacer = _variableReplacer.get()) replacer->CheckoutEnter(this);
    _shootingMode = _shootingModeCVK ? _shootingModeCVK->Get(VariableBlackboard()) : nullptr;
    watch_.Watch(_shootingMode, Action<engine::Ref<GenericKey>>(this, &LaserGunActor::OnShootingModeChange));
    for (StateField& field : _alwaysStates)
        if (IActorState* state = field.State()) state->CheckoutEnter(this);
    _current = _shootingMode ? ModeStateOf(_shootingMode->Value().get()) : nullptr;
    if (MonoStateComponent* current = _current.get()) current->CheckoutEnter(this);
    CheckoutBegin();
}

void LaserGunActor::OnShootingModeChange(engine::Ref<GenericKey> modeKey) {
    if (MonoStateComponent* current = _current.get(); current != nullptr && current->IsRunning())
        current->CheckoutExit();
    _current = ModeStateOf(modeKey.get());
    if (MonoStateComponent* current = _current.get()) current->CheckoutEnter(this);
}

void LaserGunActor::Stop() {
    Actor::Stop();
    for (StateField& field : _alwaysStates)
        if (IActorState* state = field.State(); state != nullptr && state->IsRunning()) state->CheckoutExit();
    if (VariableReplacerState* replacer = _variableReplacer.get(); replacer != nullptr && replacer->IsRunning())
        replacer->CheckoutExit();
    if (MonoStateComponent* current = _current.get(); current != nullptr && current->IsRunning())
        current->CheckoutExit();
    watch_.Release();
    CheckoutStop();
}

void LaserGunActor::OnDestroy(bool applicationQuitting) {
    watch_.Release();
    Actor::OnDestroy(applicationQuitting);
}

void LaserGunActor::Describe(engine::TypeBuilder<LaserGunActor>& t) {
    using S = LaserGunActor;
    t.Base<Actor>()
        .Field<&S::_alwaysStates>("_alwaysStates")
        .Field<&S::_scriptableObjectPoolCVK>("_scriptableObjectPoolCVK")
        .Field<&S::_gunModes>("_gunModes")
        .Field<&S::_variableReplacer>("_variableReplacer")
        .Field<&S::_shootingModeCVK>("_shootingModeCVK");
}

} // namespace kestrun
