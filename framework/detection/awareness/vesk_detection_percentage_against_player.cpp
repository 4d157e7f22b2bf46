/*
 * Adds the seeing and hearing values held for one player, clamps the sum and turns it into a fill
 * amount, a fade and a one-time event. OnGetVariablesFromActor resolves the fields that
 * DisplayUpdate reads, and DisplayUpdate is subscribed from OnAnyEnter until OnAnyExit. Two pieces
 * of state carry over between updates: the fade timer and the flag that keeps the event from
 * repeating.
 */
#include "framework/detection/awareness/vesk_detection_percentage_against_player.h"

#include "framework/fields/relations/relation_object.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {
namespace {

// A missing dictionary, a null player and a player without an entry all read as 0, so a sense that
// has not listed the player adds nothing to the sum.
float ValueFor(const VarField<MainToFloatDictionaryCVK>& field, IMainBehaviour* player) {
    const auto map = field.Value();
    if (map == nullptr || player == nullptr) return 0.0f;
    const float* value = map->Find(engine::InterfaceRef<IMainBehaviour>(player));
    return value != nullptr ? *value : 0.0f;
}

// Enter and exit both ask here, so the answer has to be the same at both for the unsubscribe to
// reach the updater that was subscribed to.
IUpdateBehaviour* UpdatesOf(const MonoStateComponent& state) {
    if (IUpdateBehaviour* own = state.UpdateBehaviour()) return own;
    return StaticUpdater::Instance();
}

} // namespace

void VeskDetectionPercentageAgainstPlayer::SetView(engine::CanvasGroup* canvasGroup, engine::Image* slider) {
    canvasGroup_ = canvasGroup;
    slider_ = slider;
}

void VeskDetectionPercentageAgainstPlayer::SetOnFullyDetectedPlayerEvent(EventSignalContainer<>* event) {
    onFullyDetectedPlayerEvent_ = event;
}

bool VeskDetectionPercentageAgainstPlayer::HasDetectedEvent() const { return bool(onFullyDetectedPlayerEvent_); }

void VeskDetectionPercentageAgainstPlayer::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    IVariableBlackboard* board = VariableBlackboard();
    // DisplayUpdate writes this field only when there is an event, so it is resolved only then;
    // the event has to be set before this runs.
    if (HasDetectedEvent()) setDetectingMainCharacter_.Get(board);
    player_.Get(board);
    seeingProcessDictionary_.Get(board);
    hearingProcessDictionary_.Get(board);
}

void VeskDetectionPercentageAgainstPlayer::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    if (IUpdateBehaviour* updates = UpdatesOf(*this))
        updates->SubscribeOnUpdate({this, &VeskDetectionPercentageAgainstPlayer::DisplayUpdate});
}

// The flag and the timer are not reset here, so entering again while the sum is still 1 raises no
// second event.
void VeskDetectionPercentageAgainstPlayer::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (IUpdateBehaviour* updates = UpdatesOf(*this))
        updates->UnsubscribeOnUpdate({this, &VeskDetectionPercentageAgainstPlayer::DisplayUpdate});
}

void VeskDetectionPercentageAgainstPlayer::DisplayUpdate() {
    IMainBehaviour* player = player_.Value().get();
    float combined = ValueFor(seeingProcessDictionary_, player) + ValueFor(hearingProcessDictionary_, player);
    // Seeing 0.7 and hearing 0.6 add up to 1.3 and count as 1.
    combined = combined < 0.0f ? 0.0f : (combined > 1.0f ? 1.0f : combined);
    // Only the step up to 1 raises: sums of 0.9, 1, 1, 0.8, 1 raise on the second and the fifth
    // update.
    if (combined >= 1.0f && !completelyDetectedPlayer_) {
        if (HasDetectedEvent()) {
            IRelationObject* relation = detectedEventCharacterStack_.GetRelation();
            // Written before the raise so that listeners can already read who detected the player;
            // it is null when the stack has no relation.
            setDetectingMainCharacter_.SetValue(engine::InterfaceRef<IMainBehaviour>(
                relation != nullptr ? relation->OwnerMain() : nullptr));
            onFullyDetectedPlayerEvent_->Raise();
        }
        // Set without an event too, so CompletelyDetectedPlayer() answers either way.
        completelyDetectedPlayer_ = true;
    } else if (combined < 1.0f) {
        completelyDetectedPlayer_ = false;
    }
    // The fade depends on whether there is awareness, not on how much: a sum of 0.01 still fades
    // the group in fully. When the sum falls to 0 the fill empties at once while the alpha runs
    // back.
    if (combined > 0.0f)
        timer_.Tick(1.0f);
    else
        timer_.Rewind(1.0f);
    if (canvasGroup_) canvasGroup_->SetAlpha(timer_.Percentage());
    if (slider_) slider_->SetFillAmount(combined);
}

void VeskDetectionPercentageAgainstPlayer::Describe(engine::TypeBuilder<VeskDetectionPercentageAgainstPlayer>& t) {
    using engine::FieldAccess;
    using V = VeskDetectionPercentageAgainstPlayer;
    t.Base<MonoStateComponent>()
        .Field<&V::canvasGroup_>("_canvasGroup", FieldAccess::Private)
        .Field<&V::slider_>("_slider", FieldAccess::Private)
        .Field<&V::player_>("_player", FieldAccess::Private)
        .Field<&V::seeingProcessDictionary_>("_seeingProcessDictionary", FieldAccess::Private)
        .Field<&V::hearingProcessDictionary_>("_hearingProcessDictionary", FieldAccess::Private)
        .Field<&V::onFullyDetectedPlayerEvent_>("_onFullyDetectedPlayerEvent", FieldAccess::Private)
        .Field<&V::detectedEventCharacterStack_>("_detectedEventCharacterStack", FieldAccess::Private)
        .Field<&V::setDetectingMainCharacter_>("_setDetectingMainCharacter", FieldAccess::Private);
}

} // namespace kestrun
