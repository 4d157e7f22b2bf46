/*
 * Switches a character's renderers and colliders off at death and on again at revival, and reports
 * progress through busy flags on the blackboard. The instant forms do all their work inside the
 * enter call, while the animated form starts a death animation and waits for an event window of
 * its play data before it finishes. Inputs come from the actor's blackboard, and the collections,
 * colliders and renderers are checked for null before use, so a character may supply only some of
 * them.
 */
#include "framework/effects/life/dying_states.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "framework/actors/core/lookups/actor_lookups.h"
#include "framework/detection/ownership/collider_handler.h"

namespace kestrun {

namespace {

// Gives back an unset variable when the key or the board is null, or when the lookup finds
// nothing. Callers test the result, which makes each key optional.
template <class Key>
auto Found(const engine::Ref<Key>& key, IVariableBlackboard* board) {
    typename Key::Variable variable;
    if (key && board != nullptr) key->TryGet(board, variable);
    return variable;
}

void SwitchOff(engine::Collider* collider) {
    if (collider == nullptr) return;
    // A handler on the same scene object takes over the switching; only without one is this single
    // collider disabled directly.
    if (auto* handler = collider->sceneObject()->GetComponent<ColliderHandler>())
        handler->DisableColliders();
    else
        collider->SetEnabled(false);
}

} // namespace

// --- InstantDyingType1

void InstantDyingType1::ApplyOperations(IVariableBlackboard* blackboard) {
    // The four blocks are independent: a missing variable skips its own block and the others still
    // run. The same steps serve this actor and each used actor, with only the blackboard changing.
    if (auto renderers = Found(renderersOptCVK_, blackboard); renderers && renderers->Value())
        for (const auto& renderer : *renderers->Value())
            if (renderer) renderer->SetEnabled(false);
    if (auto colliders = Found(allCollidersOptCVK_, blackboard); colliders && colliders->Value())
        for (const auto& collider : *colliders->Value()) SwitchOff(collider.get());
    // This collider is disabled directly, without looking for a ColliderHandler as the list above
    // does.
    if (auto collider = Found(characterColliderCVK_, blackboard))
        if (engine::Collider* own = collider->Value().get()) own->SetEnabled(false);
    if (auto renderer = Found(rendererCVK_, blackboard))
        if (engine::Renderer* own = renderer->Value().get()) own->SetEnabled(false);
}

void InstantDyingType1::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    ApplyOperations(board);
    // The keys are looked up on this actor's board, but the operations run on the used actor's own
    // board. A held object that isn't an IActor casts to null and is skipped. This goes one level
    // deep: actors used by a used actor aren't visited.
    for (const engine::Ref<ActorCVK>& key : usedActors_) {
        auto held = Found(key, board);
        IActor* used = held ? dynamic_cast<IActor*>(held->Value().get()) : nullptr;
        if (used != nullptr) ApplyOperations(used->VariableBlackboard());
    }
    if (auto busy = Found(isBusyDyingCVK_, board)) {
        // All the work is already done here, so the flag goes up and straight down again: anyone
        // notified of writes sees a full busy cycle, and the value left behind is false.
        busy->SetValue(true);
        busy->SetValue(false);
    }
}

void InstantDyingType1::Describe(engine::TypeBuilder<InstantDyingType1>& t) {
    using S = InstantDyingType1;
    t.Base<MonoStateComponent>()
        .Field<&S::usedActors_>("_usedActors")
        .Field<&S::isBusyDyingCVK_>("_isBusyDyingCVK")
        .Field<&S::rendererCVK_>("_rendererCVK")
        .Field<&S::renderersOptCVK_>("_renderersOptCVK")
        .Field<&S::allCollidersOptCVK_>("_allCollidersOptCVK")
        .Field<&S::characterColliderCVK_>("_characterColliderCVK");
}

// --- AnimatedDyingType1

void AnimatedDyingType1::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    IVariableBlackboard* board = VariableBlackboard();
    rigidbody_.Get(board);
    isBusyDying_.Get(board);
    layerPlayerState_.Get(board);
    playData_.Get(board);
    characterBodyParts_.Get(board);
    controllerCollider_.Get(board);
}

void AnimatedDyingType1::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    isBusyDying_.SetValue(true);
    // A kinematic body is no longer driven by forces or collisions, so physics doesn't push the
    // character around during the animation.
    if (engine::Rigidbody* body = rigidbody_.Value().get()) body->isKinematic = true;
    KinoraPlayDataRef play = playData_.Value();
    KinoraLayerPlayerState* player = layerPlayerState_.Value().get();
    if (player != nullptr && play) player->Play(play, false, nullptr, false, false);
    if (const auto parts = characterBodyParts_.Value())
        for (const auto& part : *parts)
            if (part) part->DisableColliders();
    if (engine::Collider* collider = controllerCollider_.Value().get()) collider->SetEnabled(false);
    // Must come before registered_ is overwritten, or the callback on the earlier play data could
    // no longer be withdrawn.
    Release();
    registered_ = play;
    // Only the start of a window matters, so the end callback is null. Without play data nothing
    // is registered, and the busy flag is then cleared by OnActorExit.
    if (registered_)
        registered_->RegisterToAllEventWindows(deathFinishedEventKey_.get(), this, &AnimatedDyingType1::OnDeathFinished,
                                               nullptr);
}

void AnimatedDyingType1::OnDeathFinished(AnimationEventWindow* window) {
    (void)window;
    // Cleared before finishing, so code that reacts to the finish already reads the character as
    // no longer busy. The registration stays until Release runs on exit or destruction.
    isBusyDying_.SetValue(false);
    FinishIfNot();
}

// Unregisters with the same key, target and callbacks that OnActorEnter passed. Clearing
// registered_ makes a second call do nothing, so exit followed by destruction is fine.
void AnimatedDyingType1::Release() {
    if (registered_)
        registered_->UnregisterFromAllEventWindows(deathFinishedEventKey_.get(), this,
                                                   &AnimatedDyingType1::OnDeathFinished, nullptr);
    registered_ = nullptr;
}

void AnimatedDyingType1::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Covers an exit before the death window was reached; after OnDeathFinished it just writes
    // false again.
    isBusyDying_.SetValue(false);
    Release();
}

void AnimatedDyingType1::OnDestroy(bool applicationQuitting) {
    // The shared play data may live on after this state, so its callback has to be withdrawn
    // first.
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void AnimatedDyingType1::Describe(engine::TypeBuilder<AnimatedDyingType1>& t) {
    using S = AnimatedDyingType1;
    t.Base<MonoStateComponent>()
        .Field<&S::isBusyDying_>("_isBusyDying")
        .Field<&S::rigidbody_>("_rigidbody")
        .Field<&S::controllerCollider_>("_controllerCollider")
        .Field<&S::layerPlayerState_>("_layerPlayerState")
        .Field<&S::playData_>("_playData")
        .Field<&S::characterBodyParts_>("_characterBodyParts")
        .Field<&S::deathFinishedEventKey_>("_deathFinishedEventKey");
}

// --- InstantRevivingType1

void InstantRevivingType1::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    IVariableBlackboard* board = VariableBlackboard();
    characterBodyParts_.Get(board);
    characterRenderers_.Get(board);
    shouldDie_.Get(board);
    controllerCollider_.Get(board);
    isBusyReviving_.Get(board);
}

// Undoes the switching in one call, skipping null list entries. The death request is cleared
// before anything is enabled, so the character isn't visible or hittable again while shouldDie_
// still reads true. The busy flag is true only for the length of this call.
void InstantRevivingType1::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    isBusyReviving_.SetValue(true);
    shouldDie_.SetValue(false);
    if (const auto renderers = characterRenderers_.Value())
        for (const auto& renderer : *renderers)
            if (renderer) renderer->SetEnabled(true);
    // Body parts switch their own colliders, the counterpart of the DisableColliders call in
    // AnimatedDyingType1; the controller's collider is separate and follows below.
    if (const auto parts = characterBodyParts_.Value())
        for (const auto& part : *parts)
            if (part) part->EnableColliders();
    if (engine::Collider* collider = controllerCollider_.Value().get()) collider->SetEnabled(true);
    isBusyReviving_.SetValue(false);
}

void InstantRevivingType1::Describe(engine::TypeBuilder<InstantRevivingType1>& t) {
    using S = InstantRevivingType1;
    t.Base<MonoStateComponent>()
        .Field<&S::shouldDie_>("_shouldDie")
        .Field<&S::isBusyReviving_>("_isBusyReviving")
        .Field<&S::controllerCollider_>("_controllerCollider")
        .Field<&S::characterRenderers_>("_characterRenderers")
        .Field<&S::characterBodyParts_>("_characterBodyParts");
}

} // namespace kestrun
