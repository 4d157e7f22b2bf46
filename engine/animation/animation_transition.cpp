/*
 * Builds a new, not yet playing state from an authored transition, and separately puts the
 * transition's speed and named events on a state. CreateState makes the state kind that fits the
 * transition and stamps it with the text from Key(), which falls back to clip names when no key
 * was authored. Because Apply is a step of its own, a state reused for the same key can be brought
 * up to date without being made anew.
 */
#include "engine/animation/animation_transition.h"

#include "engine/animation/animation_state.h"

namespace engine {

namespace {

// Order counts, so Walk, Run and Run, Walk make different keys. A child without a clip adds no
// name but still gets its separator once the key has text: Walk, none, Run gives "Walk++Run",
// while none, Run gives "Run".
template <class Children>
std::string JoinedClipNames(const Children& children) {
    std::string key;
    for (const auto& child : children) {
        if (!key.empty()) key += "+";
        if (const AnimationClip* clip = child.clip.get()) key += clip->name();
    }
    return key;
}

template <class S, class T>
std::shared_ptr<AnimationState> Made(const T& transition) {
    auto state = std::make_shared<S>(transition);
    state->SetKeyText(transition.Key());
    return state;
}

} // namespace

void AnimationEventMarker::Describe(TypeBuilder<AnimationEventMarker>& t) {
    t.Field<&AnimationEventMarker::name>("name").Field<&AnimationEventMarker::normalizedTime>("normalizedTime");
}

void AnimationTransition::Apply(AnimationState& state) const {
    state.speed = speed;
    // A sequence already made from these markers keeps the callbacks bound to it.
    const AnimationEventSequence& kept = state.events();
    // Markers are compared by position, first the count, then name and exact time, stopping at the
    // first difference. The same markers in another order therefore count as a change.
    bool same = kept.capacity() == static_cast<int>(events.size());
    for (int i = 0; same && i < kept.capacity(); ++i)
        same = kept.Name(i) == events[static_cast<size_t>(i)].name &&
               kept.NormalizedTime(i) == events[static_cast<size_t>(i)].normalizedTime;
    if (same) return;
    AnimationEventSequence sequence;
    for (const AnimationEventMarker& marker : events) sequence.Add(marker.name, marker.normalizedTime);
    // This replaces the whole sequence, so callbacks bound to the old one go with it and have to
    // be bound again.
    state.SetEvents(std::move(sequence));
}

void AnimationTransition::Describe(TypeBuilder<AnimationTransition>& t) {
    t.Field<&AnimationTransition::key>("key")
        .Field<&AnimationTransition::fadeDuration>("fadeDuration")
        .Field<&AnimationTransition::speed>("speed")
        .Field<&AnimationTransition::fadeMode>("fadeMode")
        .Field<&AnimationTransition::events>("events");
}

std::shared_ptr<AnimationState> ClipTransition::CreateState() const {
    // ClipState is built from the clip pointer, not from the transition, so this cannot go through
    // Made.
    auto state = std::make_shared<ClipState>(clip.get());
    state->SetKeyText(Key());
    return state;
}

std::string ClipTransition::DefaultKey() const {
    const AnimationClip* played = clip.get();
    return played != nullptr ? played->name() : std::string();
}

void ClipTransition::Describe(TypeBuilder<ClipTransition>& t) {
    t.Base<AnimationTransition>().Field<&ClipTransition::clip>("clip");
}

void MixerChild::Describe(TypeBuilder<MixerChild>& t) {
    t.Field<&MixerChild::clip>("clip").Field<&MixerChild::threshold>("threshold");
}

std::shared_ptr<AnimationState> LinearMixerTransition::CreateState() const { return Made<LinearMixerState>(*this); }

std::string LinearMixerTransition::DefaultKey() const { return JoinedClipNames(children); }

void LinearMixerTransition::Describe(TypeBuilder<LinearMixerTransition>& t) {
    t.Base<AnimationTransition>()
        .Field<&LinearMixerTransition::children>("children")
        .Field<&LinearMixerTransition::defaultParameter>("defaultParameter");
}

void MixerChild2D::Describe(TypeBuilder<MixerChild2D>& t) {
    t.Field<&MixerChild2D::clip>("clip").Field<&MixerChild2D::position>("position");
}

std::shared_ptr<AnimationState> MixerTransition2D::CreateState() const { return Made<CartesianMixerState>(*this); }

std::string MixerTransition2D::DefaultKey() const { return JoinedClipNames(children); }

void MixerTransition2D::Describe(TypeBuilder<MixerTransition2D>& t) {
    t.Base<AnimationTransition>()
        .Field<&MixerTransition2D::children>("children")
        .Field<&MixerTransition2D::defaultParameter>("defaultParameter");
}

void TransitionAsset::Describe(TypeBuilder<TransitionAsset>& t) {
    t.Base<DataAsset>().Field<&TransitionAsset::transition>("transition");
}

} // namespace engine
