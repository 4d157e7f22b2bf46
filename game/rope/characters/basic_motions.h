#pragma once
// A character's motion set: one clip for each level moment and named extra
// clips, played on the character's animation player with a fade. The
// characters and the people among the hazards share it, so a level
// authors the clips once per character and code asks for a moment.
//
//   motions.Play(BasicAnimType::LevelSucceed, 0.25f);        // null when that clip is empty
//   motions.PlayExtraAnimation("HalfWay", 0.25f);
//
// An empty clip, or no player, plays nothing and leaves the last played
// type as it was.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_player.h"
#include "engine/animation/animation_state.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"

namespace game {

enum class BasicAnimType : int { DefaultIdle = 0, SimulationStarted = 1, LevelSucceed = 2, LevelFailed = 3 };

struct ExtraAnimationField {
    std::string AnimationName;
    engine::Ref<engine::AnimationClip> Clip;

    static void Describe(engine::TypeBuilder<ExtraAnimationField>& t);
};

class BasicMotions {
public:
    BasicAnimType LastPlayedAnimationType = BasicAnimType::DefaultIdle;

    engine::AnimationPlayer* KinoraComponent() const { return kinoraComponent_.get(); }
    void SetKinoraComponent(engine::AnimationPlayer* player) { kinoraComponent_ = player; }
    engine::AnimationClip* DefaultIdleAnimation() const { return defaultIdleAnimation_.get(); }
    engine::AnimationClip* SimulationStartedAnimation() const { return simulationStartedAnimation_.get(); }
    engine::AnimationClip* LevelSucceedAnimation() const { return levelSucceedAnimation_.get(); }
    engine::AnimationClip* LevelFailedAnimation() const { return levelFailedAnimation_.get(); }
    const std::vector<ExtraAnimationField>& ExtraAnimations() const { return extraAnimations_; }

    // A type outside SimulationStarted..LevelFailed plays the default idle.
    engine::AnimationState* Play(BasicAnimType animType, float fade, std::optional<float> playSpeed = {});
    engine::AnimationState* PlayAnimationClip(engine::AnimationClip* clip, float fade);
    // The first extra clip of that name (exact, case-sensitive); null when none.
    engine::AnimationState* PlayExtraAnimation(std::string_view animationName, float fade);

    // For set-up in code (tests, tools); content sets the fields.
    void SetClip(BasicAnimType type, engine::AnimationClip* clip);
    void AddExtraAnimation(std::string name, engine::AnimationClip* clip);

    static void Describe(engine::TypeBuilder<BasicMotions>& t);

private:
    engine::Ref<engine::AnimationClip>& ClipFor(BasicAnimType type);

    engine::Ref<engine::AnimationPlayer> kinoraComponent_;
    engine::Ref<engine::AnimationClip> defaultIdleAnimation_;
    engine::Ref<engine::AnimationClip> simulationStartedAnimation_;
    engine::Ref<engine::AnimationClip> levelSucceedAnimation_;
    engine::Ref<engine::AnimationClip> levelFailedAnimation_;
    std::vector<ExtraAnimationField> extraAnimations_;
};

} // namespace game
