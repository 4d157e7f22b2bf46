/*
 * Switches between shooting-mode states by reacting to a variable on the gun's blackboard.
 * Initialisation turns the configured pairs into a lookup from key to state and hands the object
 * pool to sub-states; Begin then enters the states and watches the variable, and a change swaps
 * the current state. current_ ties these together: null means that no mode runs, and Begin, the
 * change handler and Stop test it before use.
 */
#include "framework/effects/projectiles/laser_gun_actor.h"

#include <string>

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

void GunModePair::Describe(engine::TypeBuilder<GunModePair>& t) {
    t.ValueType().Field<&GunModePair::ModeKey>("ModeKey").Field<&GunModePair::ModeState>("ModeState");
}

void LaserGunActor::InitializeAction() {
    Actor::InitializeAction();
    scriptableObjectPool_ = nullptr;
    if (scriptableObjectPoolCVK_) scriptableObjectPool_ = scriptableObjectPoolCVK_->Get(VariableBlackboard());
    IScriptableObjectPool* pool = scriptableObjectPool_ ? scriptableObjectPool_->Value().get() : nullptr;
    gunModeDictionary_.Clear();
    for (const GunModePair& pair : gunModes_) {
        // A missing pool does not keep the dictionary from being built; the sub-states are just
        // not initialised here.
        if (pool != nullptr)
            if (auto* sub = dynamic_cast<IInitializedSubState*>(pair.ModeState.get())) sub->Initialize(pool);
        // The first pair wins for a repeated key. Pairs without a key share the null key, so a
        // second one of those is reported as well, with "None" as its name.
        if (!gunModeDictionary_.Insert(pair.ModeKey.get(), pair.ModeState))
            engine::Debug::LogError("LaserGunActor " + name() + ": the mode key " +
                                        (pair.ModeKey ? pair.ModeKey->name() : std::string("None")) +
                                        " is set up twice; the first mode state is kept",
                                    this);
    }
    if (pool == nullptr) return;
    for (StateField& field : alwaysStates_)
        if (auto* sub = dynamic_cast<IInitializedSubState*>(field.State()); sub != nullptr && !sub->IsInitialized())
            sub->Initialize(pool);
}

// A key that is absent and a key whose pair holds no state are treated alike: both log an error
// and give null.
MonoStateComponent* LaserGunActor::ModeStateOf(const GenericKey* key) const {
    const engine::Ref<MonoStateComponent>* found = gunModeDictionary_.Find(key);
    if (found != nullptr && found->get() != nullptr) return found->get();
    engine::Debug::LogError("LaserGunActor " + name() + ": no mode state for the mode key " +
                                (key != nullptr ? key->name() : std::string("None")),
                            this);
    return nullptr;
}

void LaserGunActor::Begin() {
    Actor::Begin();
    if (VariableReplacerState* replacer = variableReplacer_.get()) replacer->CheckoutEnter(this);
    shootingMode_ = shootingModeCVK_ ? shootingModeCVK_->Get(VariableBlackboard()) : nullptr;
    watch_.Watch(shootingMode_, Action<engine::Ref<GenericKey>>(this, &LaserGunActor::OnShootingModeChange));
    for (StateField& field : alwaysStates_)
        if (IActorState* state = field.State()) state->CheckoutEnter(this);
    // A missing mode variable leaves the gun without a mode state and logs nothing here, unlike a
    // key that has no state.
    current_ = shootingMode_ ? ModeStateOf(shootingMode_->Value().get()) : nullptr;
    if (MonoStateComponent* current = current_.get()) current->CheckoutEnter(this);
    CheckoutBegin();
}

void LaserGunActor::OnShootingModeChange(engine::Ref<GenericKey> modeKey) {
    // The old state is left before the new one is looked up, so an unknown key leaves the gun with
    // no mode running until a later key resolves.
    if (MonoStateComponent* current = current_.get(); current != nullptr && current->IsRunning())
        current->CheckoutExit();
    current_ = ModeStateOf(modeKey.get());
    if (MonoStateComponent* current = current_.get()) current->CheckoutEnter(this);
}

void LaserGunActor::Stop() {
    Actor::Stop();
    for (StateField& field : alwaysStates_)
        if (IActorState* state = field.State(); state != nullptr && state->IsRunning()) state->CheckoutExit();
    if (VariableReplacerState* replacer = variableReplacer_.get(); replacer != nullptr && replacer->IsRunning())
        replacer->CheckoutExit();
    if (MonoStateComponent* current = current_.get(); current != nullptr && current->IsRunning())
        current->CheckoutExit();
    watch_.Release();
    CheckoutStop();
}

void LaserGunActor::OnDestroy(bool applicationQuitting) {
    // Repeats the release in Stop, since the watch holds a callback into this object and must not
    // outlive it when Stop was not run first.
    watch_.Release();
    Actor::OnDestroy(applicationQuitting);
}

void LaserGunActor::Describe(engine::TypeBuilder<LaserGunActor>& t) {
    using S = LaserGunActor;
    t.Base<Actor>()
        .Field<&S::alwaysStates_>("_alwaysStates")
        .Field<&S::scriptableObjectPoolCVK_>("_scriptableObjectPoolCVK")
        .Field<&S::gunModes_>("_gunModes")
        .Field<&S::variableReplacer_>("_variableReplacer")
        .Field<&S::shootingModeCVK_>("_shootingModeCVK");
}

} // namespace kestrun
