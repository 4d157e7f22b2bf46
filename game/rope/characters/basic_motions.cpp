/*
 * Turns a level moment, or the name of an extra clip, into a clip and starts it on the character's
 * player. Play and SetClip pick the slot through ClipFor, so both agree on which slot a type
 * means. The play methods return the state the player gave, or null when nothing could be played.
 */
#include "game/rope/characters/basic_motions.h"

#include <utility>

namespace game {

// Returns the slot by reference so that SetClip can assign through it. A value outside the enum
// passes the switch and gets the idle slot.
engine::Ref<engine::AnimationClip>& BasicMotions::ClipFor(BasicAnimType type) {
    switch (type) {
    case BasicAnimType::SimulationStarted: return simulationStartedAnimation_;
    case BasicAnimType::LevelSucceed: return levelSucceedAnimation_;
    case BasicAnimType::LevelFailed: return levelFailedAnimation_;
    case BasicAnimType::DefaultIdle: break;
    }
    return defaultIdleAnimation_;
}

engine::AnimationState* BasicMotions::Play(BasicAnimType animType, float fade, std::optional<float> playSpeed) {
    const int value = static_cast<int>(animType);
    // A cast value such as 7 or -1 becomes DefaultIdle here, so the type recorded below is one of
    // the four named ones.
    const BasicAnimType played = value >= 1 && value <= 3 ? animType : BasicAnimType::DefaultIdle;
    engine::AnimationClip* clip = ClipFor(played).get();
    engine::AnimationPlayer* player = kinoraComponent_.get();
    if (clip == nullptr || player == nullptr) return nullptr;
    LastPlayedAnimationType = played;
    engine::AnimationState* state = player->Play(clip, fade, engine::FadeMode::FixedSpeed);
    // Without a playSpeed the state keeps the speed the player gave it.
    if (state != nullptr && playSpeed.has_value()) state->speed = *playSpeed;
    return state;
}

// Leaves LastPlayedAnimationType as it was, since a bare clip has no type; extra animations come
// through here too.
engine::AnimationState* BasicMotions::PlayAnimationClip(engine::AnimationClip* clip, float fade) {
    engine::AnimationPlayer* player = kinoraComponent_.get();
    if (clip == nullptr || player == nullptr) return nullptr;
    return player->Play(clip, fade, engine::FadeMode::FixedSpeed);
}

engine::AnimationState* BasicMotions::PlayExtraAnimation(std::string_view animationName, float fade) {
    // The first match decides, even when its clip is empty: a later entry of the same name is not
    // tried.
    for (const ExtraAnimationField& extra : extraAnimations_)
        if (extra.AnimationName == animationName) return PlayAnimationClip(extra.Clip.get(), fade);
    return nullptr;
}

void BasicMotions::SetClip(BasicAnimType type, engine::AnimationClip* clip) { ClipFor(type) = clip; }

void BasicMotions::AddExtraAnimation(std::string name, engine::AnimationClip* clip) {
    extraAnimations_.push_back(ExtraAnimationField{std::move(name), clip});
}

void ExtraAnimationField::Describe(engine::TypeBuilder<ExtraAnimationField>& t) {
    t.ValueType()
        .Field<&ExtraAnimationField::AnimationName>("AnimationName")
        .Field<&ExtraAnimationField::Clip>("Clip");
}

void BasicMotions::Describe(engine::TypeBuilder<BasicMotions>& t) {
    using engine::FieldAccess;
    t.ValueType()
        .Field<&BasicMotions::kinoraComponent_>("kinoraComponent", FieldAccess::Private)
        .Field<&BasicMotions::defaultIdleAnimation_>("defaultIdleAnimation", FieldAccess::Private)
        .Field<&BasicMotions::simulationStartedAnimation_>("simulationStartedAnimation", FieldAccess::Private)
        .Field<&BasicMotions::levelSucceedAnimation_>("levelSucceedAnimation", FieldAccess::Private)
        .Field<&BasicMotions::levelFailedAnimation_>("levelFailedAnimation", FieldAccess::Private)
        .Field<&BasicMotions::extraAnimations_>("extraAnimations", FieldAccess::Private)
        .Field<&BasicMotions::LastPlayedAnimationType>("LastPlayedAnimationType");
}

} // namespace game
