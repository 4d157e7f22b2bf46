/*
 * Keeps sliders, labels, dials, canvas groups, images, particles, sounds and animators in step
 * with a state's enters, exits and watched values. The percentage displays share one flow: an
 * actor's enter resolves three fields, draws once, then sets watches whose callback leads to the
 * subclass's Refresh until exit or destroy releases them. The canvas group and image states pass
 * present values through arguments and write the answers back, at enter or when an event is
 * raised. Targets are tested for null before use, so an unset one is skipped. Overrides run the
 * base version first, except OnDestroy, which releases its own registrations before the base runs.
 */
#include "framework/effects/state_library/display_states.h"

#include <string>

#include "engine/math/mathf.h"
#include "framework/foundation/extensions/k_math.h"

namespace kestrun {

// --- PercentageDisplayState

float PercentageDisplayState::Fraction() const {
    // With min 0, max 10 and current 6.5 this gives 0.65. A current of 12 gives 1.2, so a display
    // that needs a bounded result clamps it itself, as the dial does.
    return KMath::GetPercentage(min_.Value(), max_.Value(), current_.Value());
}

// The fields are resolved before the first Refresh because the subclasses read their values there.
// That first draw shows the present values even when no change follows.
void PercentageDisplayState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    current_.Get(VariableBlackboard());
    max_.Get(VariableBlackboard());
    min_.Get(VariableBlackboard());
    Refresh();
    // One callback serves all three watches: whichever value changes, the whole display is
    // computed again.
    const Action<float> refresh(this, &PercentageDisplayState::OnChange);
    currentWatch_.Watch(current_.Variable, refresh);
    maxWatch_.Watch(max_.Variable, refresh);
    // A minimum marked as intentionally absent is left unwatched unless the subclass asks for it
    // through AlwaysWatchesMin.
    if (AlwaysWatchesMin() || !min_.IntentionalNull) minWatch_.Watch(min_.Variable, refresh);
}

// The new value is dropped because it does not tell which of the three fields changed; Refresh
// reads them from the fields instead.
void PercentageDisplayState::OnChange(float ignored) {
    (void)ignored;
    Refresh();
}

// Runs at exit and again at destroy, so it has to stay harmless on watches that are already
// released.
void PercentageDisplayState::Release() {
    currentWatch_.Release();
    maxWatch_.Release();
    minWatch_.Release();
}

void PercentageDisplayState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
}

// Covers a destroy with no exit before it: the watches carry a callback bound to this object,
// which must not outlive it.
void PercentageDisplayState::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

// The strings name the fields independently of the C++ members, so renaming a member need not
// change them. Subclasses give this type as their base and add just their own fields.
void PercentageDisplayState::Describe(engine::TypeBuilder<PercentageDisplayState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&PercentageDisplayState::current_>("_current", FieldAccess::Private)
        .Field<&PercentageDisplayState::max_>("_max", FieldAccess::Private)
        .Field<&PercentageDisplayState::min_>("_min", FieldAccess::Private);
}

// The fraction goes to the slider unclamped, so a current above max arrives as more than 1 and any
// limiting is left to the slider.
void FloatPercentageSliderDisplayState::Refresh() {
    if (engine::Slider* slider = slider_.get()) slider->SetValue(Fraction());
}

void FloatPercentageSliderDisplayState::Describe(engine::TypeBuilder<FloatPercentageSliderDisplayState>& t) {
    t.Base<PercentageDisplayState>().Field<&FloatPercentageSliderDisplayState::slider_>("_slider",
                                                                                        engine::FieldAccess::Private);
}

void FloatPercentageTextDisplayState::Refresh() {
    engine::TextLabel* text = text_.get();
    if (text == nullptr) return;
    // Halves to even, as every rounding of the engine.
    text->text = std::to_string(engine::Mathf::RoundToInt(current_.Value())) + "/" +
                 std::to_string(engine::Mathf::RoundToInt(max_.Value()));
}

void FloatPercentageTextDisplayState::Describe(engine::TypeBuilder<FloatPercentageTextDisplayState>& t) {
    t.Base<PercentageDisplayState>().Field<&FloatPercentageTextDisplayState::text_>("_text",
                                                                                    engine::FieldAccess::Private);
}

// Interpolates between the two angles: from -90 to 90, a fraction of 0.25 gives -90 + 180 * 0.25 =
// -45. The clamp stops the dial at its ends when current leaves the range. A minimum angle above
// the maximum turns the dial the other way.
void AngleBased3DPercentageDisplayState::Refresh() {
    engine::Transform* rotated = rotatedTransform_.get();
    if (rotated == nullptr) return;
    const float angle = minLocalAngle_ + (maxLocalAngle_ - minLocalAngle_) * engine::Mathf::Clamp01(Fraction());
    // This sets all three local Euler angles, so a component where the axis is 0 becomes 0
    // whatever it was before. The axis is not normalised: (2, 0, 0) doubles the angle.
    rotated->SetLocalEulerAngles(axis_ * angle);
}

void AngleBased3DPercentageDisplayState::Describe(engine::TypeBuilder<AngleBased3DPercentageDisplayState>& t) {
    using engine::FieldAccess;
    using S = AngleBased3DPercentageDisplayState;
    t.Base<PercentageDisplayState>()
        .Field<&S::maxLocalAngle_>("_maxLocalAngle", FieldAccess::Private)
        .Field<&S::minLocalAngle_>("_minLocalAngle", FieldAccess::Private)
        .Field<&S::rotatedTransform_>("_rotatedTransform", FieldAccess::Private)
        .Field<&S::axis_>("_axis", FieldAccess::Private);
}

// --- switches

void OnEnterSetValuesCanvasGroupList::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    for (const auto& group : canvasGroups_) {
        engine::CanvasGroup* live = group.get();
        if (live == nullptr) continue;
        // Each argument is handed the group's present value and its answer is written back, so the
        // argument decides between keeping and replacing it.
        live->interactable = isInteractable_.Get(live->interactable);
        live->SetAlpha(alpha_.Get(live->alpha()));
        live->blocksRaycasts = blocksRaycast_.Get(live->blocksRaycasts);
    }
}

void OnEnterSetValuesCanvasGroupList::Describe(engine::TypeBuilder<OnEnterSetValuesCanvasGroupList>& t) {
    using engine::FieldAccess;
    using S = OnEnterSetValuesCanvasGroupList;
    t.Base<MonoStateComponent>()
        .Field<&S::canvasGroups_>("_canvasGroups", FieldAccess::Private)
        .Field<&S::isInteractable_>("_isInteractable", FieldAccess::Private)
        .Field<&S::alpha_>("_alpha", FieldAccess::Private)
        .Field<&S::blocksRaycast_>("_blocksRaycast", FieldAccess::Private);
}

// --- OnEventSetValuesCanvasGroupList

void OnEventSetValuesCanvasGroupList::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // Resolved once per enter; the groups held in these fields are then read at each raise.
    canvasGroupList_.Get(VariableBlackboard());
    // Drops an earlier registration first, so a second enter without an exit does not leave
    // OnRaised registered twice.
    Release();
    if (EventSignalContainer<>* signal = event_.get()) {
        signal->Register(Action<>(this, &OnEventSetValuesCanvasGroupList::OnRaised));
        // The signal itself is remembered because event_ may refer to another one by the time
        // Release runs.
        registeredOn_ = signal;
    }
}

// Used for both lists, so groups referenced directly and groups held in variables get the same
// four settings.
void OnEventSetValuesCanvasGroupList::Apply(engine::CanvasGroup& group) const {
    group.interactable = isInteractable_.Get(group.interactable);
    group.SetAlpha(alpha_.Get(group.alpha()));
    group.blocksRaycasts = blocksRaycast_.Get(group.blocksRaycasts);
    group.ignoreParentGroups = ignoreParentGroups_.Get(group.ignoreParentGroups);
}

// References are looked up at each raise, so an entry that is null now is skipped without ending
// the loop. A group present in both lists is applied twice.
void OnEventSetValuesCanvasGroupList::OnRaised() {
    for (const auto& group : canvasGroups_)
        if (engine::CanvasGroup* live = group.get()) Apply(*live);
    for (const auto& field : canvasGroupList_.List)
        if (engine::CanvasGroup* live = field.Value().get()) Apply(*live);
}

// Builds the Action from the same object and method as at registration, so the signal can match
// the two. Clearing registeredOn_ turns a further call, such as destroy after exit, into a no-op.
void OnEventSetValuesCanvasGroupList::Release() {
    if (EventSignalContainer<>* signal = registeredOn_.get())
        signal->Unregister(Action<>(this, &OnEventSetValuesCanvasGroupList::OnRaised));
    registeredOn_ = nullptr;
}

void OnEventSetValuesCanvasGroupList::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    Release();
}

void OnEventSetValuesCanvasGroupList::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void OnEventSetValuesCanvasGroupList::Describe(engine::TypeBuilder<OnEventSetValuesCanvasGroupList>& t) {
    using engine::FieldAccess;
    using S = OnEventSetValuesCanvasGroupList;
    t.Base<MonoStateComponent>()
        .Field<&S::event_>("_event", FieldAccess::Private)
        .Field<&S::canvasGroups_>("_canvasGroups", FieldAccess::Private)
        .Field<&S::canvasGroupList_>("_canvasGroupList", FieldAccess::Private)
        .Field<&S::isInteractable_>("_isInteractable", FieldAccess::Private)
        .Field<&S::alpha_>("_alpha", FieldAccess::Private)
        .Field<&S::blocksRaycast_>("_blocksRaycast", FieldAccess::Private)
        .Field<&S::ignoreParentGroups_>("_ignoreParentGroups", FieldAccess::Private);
}

void OnEnterSetValuesImageList::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    for (const auto& image : images_) {
        engine::Image* live = image.get();
        if (live == nullptr) continue;
        // The colour is written before the alpha because it replaces all four channels. If color_
        // answers with alpha 1 and alpha_ with 0.5, the image ends at 0.5; in the other order the
        // 0.5 would be lost.
        live->color = color_.Get(live->color);
        // The argument works on Ref values, so the image's raw sprite pointer is wrapped for the
        // call and the answer unwrapped again.
        live->SetSprite(sprite_.Get(engine::Ref<engine::Sprite>(live->sprite())).get());
        live->color.a = alpha_.Get(live->color.a);
    }
}

void OnEnterSetValuesImageList::Describe(engine::TypeBuilder<OnEnterSetValuesImageList>& t) {
    using engine::FieldAccess;
    using S = OnEnterSetValuesImageList;
    t.Base<MonoStateComponent>()
        .Field<&S::images_>("_images", FieldAccess::Private)
        .Field<&S::color_>("_color", FieldAccess::Private)
        .Field<&S::sprite_>("_sprite", FieldAccess::Private)
        .Field<&S::alpha_>("_alpha", FieldAccess::Private);
}

// --- effects and sound

void ActivationParticleState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (engine::ParticleSystem* particle = particle_.get()) particle->Play();
}

void ActivationParticleState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (engine::ParticleSystem* particle = particle_.get())
        particle->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
}

void ActivationParticleState::Describe(engine::TypeBuilder<ActivationParticleState>& t) {
    t.Base<MonoStateComponent>().Field<&ActivationParticleState::particle_>("_particle", engine::FieldAccess::Private);
}

void OnEnterPlayAudioState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    if (engine::AudioSource* source = audioSource_.get()) {
        // The clip has to be in place before Play, which starts the one the source holds.
        source->SetClip(clip_.get());
        source->Play();
    }
    // Finishes at once, without waiting for the sound to end, and also when there is no source, so
    // a missing reference does not hold the state open.
    FinishIfNot();
}

void OnEnterPlayAudioState::Describe(engine::TypeBuilder<OnEnterPlayAudioState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&OnEnterPlayAudioState::audioSource_>("_audioSource", FieldAccess::Private)
        .Field<&OnEnterPlayAudioState::clip_>("_clip", FieldAccess::Private);
}

void AnimatorSetTriggerOnEnter::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Looked up again at each actor's enter, so a variable found on an earlier enter is not
    // reused. Without a key the result is null.
    animator_ = animatorCVK_ ? animatorCVK_->Get(VariableBlackboard()) : nullptr;
    // The variable and the animator inside it may each be null; then no trigger is set. This state
    // does not finish itself, unlike OnEnterSetTriggerAnimatorState.
    if (engine::Animator* animator = animator_ ? animator_->Value().get() : nullptr) animator->SetTrigger(trigger_);
}

void AnimatorSetTriggerOnEnter::Describe(engine::TypeBuilder<AnimatorSetTriggerOnEnter>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&AnimatorSetTriggerOnEnter::animatorCVK_>("_animatorCVK", FieldAccess::Private)
        .Field<&AnimatorSetTriggerOnEnter::trigger_>("_trigger", FieldAccess::Private);
}

void OnEnterSetTriggerAnimatorState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // The field must be resolved against the blackboard before its Value is read on the next line.
    animator_.Get(VariableBlackboard());
    if (engine::Animator* animator = animator_.Value().get()) animator->SetTrigger(trigger_);
    // Reached with or without an animator, so the state finishes either way.
    FinishIfNot();
}

void OnEnterSetTriggerAnimatorState::Describe(engine::TypeBuilder<OnEnterSetTriggerAnimatorState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&OnEnterSetTriggerAnimatorState::animator_>("_animator", FieldAccess::Private)
        .Field<&OnEnterSetTriggerAnimatorState::trigger_>("_trigger", FieldAccess::Private);
}

} // namespace kestrun
