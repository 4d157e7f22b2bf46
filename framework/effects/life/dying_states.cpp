#include "framework/effects/life/dying_states.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "framework/actors/core/actor_lookups.h"
#include "framework/detection/ownership/collider_handler.h"

namespace kestrun {

namespace {

template <class Key>
auto Found(const engine::Ref<Key>& key, IVariableBlackboard* board) {
    typename Key::Variable variable;
    if (key && board != nullptr) key->TryGet(board, variable);
    return variable;
}

void SwitchOff(engine::Collider* collider) {
    if (collider == nullptr) return;
    if (auto* handler = collider->sceneObject()->GetComponent<ColliderHandler>())
        handler->DisableColliders();
    else
        collider->SetEnabled(false);
}

} // namespace

// --- InstantDyingType1

void InstantDyingType1::ApplyOperations(IVariableBlackboard* blackboard) {
    if (auto renderers = Found(_renderersOptCVK, blackboard); renderers && renderers->Value())
        for (const auto& renderer : *renderers->Value())
            if (renderer) renderer->SetEnabled(false);
    if (auto colliders = Found(_allCollidersOptCVK, blackboard); colliders && colliders->Value())
        for (const auto& collider : *colliders->Value()) SwitchOff(collider.get());
    if (auto collider = Found(_characterColliderCVK, blackboard))
        if (engine::Collider* own = collider->Value().get()) own->SetEnabled(false);
    if (auto renderer = Found(_rendererCVK, blackboard))
        if (engine::Renderer* own = renderer->Value().get()) own->SetEnabled(false);
}

void InstantDyingType1::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    ApplyOperations(board);
    for (const engine::Ref<ActorCVK>& key : _usedActors) {
        auto held = Found(key, board);
        IActor* used = held ? dynamic_cast<IActor*>(held->Value().get()) : nullptr;
        if (used != nullptr) ApplyOperations(used->VariableBlackboard());
    }
    if (auto busy = Found(_isBusyDyingCVK, board)) {
        busy->SetValue(true);
        busy->SetValue(false);
    }
}

void InstantDyingType1::Describe(engine::TypeBuilder<InstantDyingType1>& t) {
    using S = InstantDyingType1;
    t.Base<MonoStateComponent>()
        .Field<&S::_usedActors>("_usedActors")
        .Field<&S::_isBusyDyingCVK>("_isBusyDyingCVK")
        .Field<&S::_rendererCVK>("_rendererCVK")
        .Field<&S::_renderersOptCVK>("_renderersOptCVK")
        .Field<&S::_allCollidersOptCVK>("_allCollidersOptCVK")
        .Field<&S::_characterColliderCVK>("_characterColliderCVK");
}

// --- AnimatedDyingType1

void AnimatedDyingType1::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    IVariableBlackboard* board = VariableBlackboard();
    _rigidbody.Get(board);
    _isBusyDying.Get(board);
    _layerPlayerState.Get(board);
    _playData.Get(board);
    _characterBodyParts.Get(board);
    _controllerCollider.Get(board);
}

void AnimatedDyingType1::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _isBusyDying.SetValue(true);
    if (engine::Rigidbody* body = _rigidbody.Value().get()) body->isKinematic = true;
    KinoraPlayDataRef play = _playData.Value();
    KinoraLayerPlayerState* player = _layerPlayerState.Value().get();
    if (player != nullptr && play) player->Play(play, false, nullptr, false, false);
    if (const auto parts = _characterBodyParts.Value())
        for (const auto& part : *parts)
            if (part) part->DisableColliders();
    if (engine::Collider* collider = _controllerCollider.Value().get()) collider->SetEnabled(false);
    Release();
    registered_ = play;
    if (registered_)
        registered_->RegisterToAllEventWindows(_deathFinishedEventKey.get(), this, &AnimatedDyingType1::OnDeathFinished,
                                               nullptr);
}

void AnimatedDyingType1::OnDeathFinished(AnimationEventWindow* window) {
    (void)window;
    _isBusyDying.SetValue(false);
    FinishIfNot();
}

void AnimatedDyingType1::Release() {
    if (registered_)
        registered_->UnregisterFromAllEventWindows(_deathFinishedEventKey.get(), this,
                                                   &AnimatedDyingType1::OnDeathFinished, nullptr);
    registered_ = nullptr;
}

void AnimatedDyingType1::OnActorExit() {
    MonoStateComponent::OnActorExit();
    _isBusyDying.SetValue(false);
    Release();
}

void AnimatedDyingType1::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void AnimatedDyingType1::Describe(engine::TypeBuilder<AnimatedDyingType1>& t) {
    using S = AnimatedDyingType1;
    t.Base<MonoStateComponent>()
        .Field<&S::_isBusyDying>("_isBusyDying")
        .Field<&S::_rigidbody>("_rigidbody")
        .Field<&S::_controllerCollider>("_controllerCollider")
        .Field<&S::_layerPlayerState>("_layerPlayerState")
        .Field<&S::_playData>("_playData")
        .Field<&S::_characterBodyParts>("_characterBodyParts")
        .Field<&S::_deathFinishedEventKey>("_deathFinishedEventKey");
}

// --- InstantRevivingType1

void InstantRevivingType1::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    IVariableBlackboard* board = VariableBlackboard();
    _characterBodyParts.Get(board);
    _characterRenderers.Get(board);
    _shouldDie.Get(board);
    _controllerCollider.Get(board);
    _isBusyReviving.Get(board);
}

void InstantRevivingType1::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _isBusyReviving.SetValue(true);
    _shouldDie.SetValue(false);
    if (const auto renderers = _characterRenderers.Value())
        for (const auto& renderer : *renderers)
            if (renderer) renderer->SetEnabled(true);
    if (const auto parts = _characterBodyParts.Value())
        for (const auto& part : *parts)
            if (part) part->EnableColliders();
    if (engine::Collider* collider = _controllerCollider.Value().get()) collider->SetEnabled(true);
    _isBusyReviving.SetValue(false);
}

void InstantRevivingType1::Describe(engine::TypeBuilder<InstantRevivingType1>& t) {
    using S = InstantRevivingType1;
    t.Base<MonoStateComponent>()
        .Field<&S::_shouldDie>("_shouldDie")
        .Field<&S::_isBusyReviving>("_isBusyReviving")
        .Field<&S::_controllerCollider>("_controllerCollider")
        .Field<&S::_characterRenderers>("_characterRenderers")
        .Field<&S::_characterBodyParts>("_characterBodyParts");
}

} // namespace kestrun
