#pragma once
// Authored descriptions of what an animation player plays: one clip, a
// linear mixer of clips along a parameter, or a 2D mixer over two, each
// with its fade, speed and named events. Code that plays "whatever was
// authored" holds the base:
//
//   std::shared_ptr<AnimationTransition> transition = ...;   // {"$type": "ClipTransition", ...}
//   AnimationState* state = player->Layer(0)->Play(*transition);
//
// A transition names the state it makes by its key text, so a player
// keeps one state per key and playing again reuses it. The key is the
// authored `key`, else one the kind derives (a clip transition: its clip's
// name), so two transitions of the same clip share a state unless keyed apart.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector2.h"

namespace engine {

class AnimationState;

// FixedSpeed: a state already playing carries on from its time, and fades
// at 1 / duration per second whatever its weight. FromStart: the state
// restarts at time 0.
enum class FadeMode { FixedSpeed, FromStart };

// A named event at a normalized time of the state (a footstep).
struct AnimationEventMarker {
    std::string name;
    float normalizedTime = 0.0f;

    static void Describe(TypeBuilder<AnimationEventMarker>& t);
};

class AnimationTransition {
public:
    AnimationTransition() = default;
    AnimationTransition(const AnimationTransition&) = default;
    AnimationTransition& operator=(const AnimationTransition&) = default;
    AnimationTransition(AnimationTransition&&) = default;
    AnimationTransition& operator=(AnimationTransition&&) = default;
    virtual ~AnimationTransition() = default;

    std::string key;
    float fadeDuration = 0.25f;
    float speed = 1.0f;
    FadeMode fadeMode = FadeMode::FixedSpeed;
    std::vector<AnimationEventMarker> events;

    // The authored key, else the kind's own; empty when there is neither.
    std::string Key() const { return key.empty() ? DefaultKey() : key; }
    // A new state of this transition, keyed with Key(), not yet playing.
    virtual std::shared_ptr<AnimationState> CreateState() const = 0;
    // Speed and the named events, on a state this transition made; a state
    // whose events already are these markers keeps their callbacks.
    void Apply(AnimationState& state) const;

    static void Describe(TypeBuilder<AnimationTransition>& t);

protected:
    virtual std::string DefaultKey() const { return {}; }
};

struct ClipTransition final : AnimationTransition {
    Ref<AnimationClip> clip;

    std::shared_ptr<AnimationState> CreateState() const override;
    static void Describe(TypeBuilder<ClipTransition>& t);

protected:
    std::string DefaultKey() const override;
};

struct MixerChild {
    Ref<AnimationClip> clip;
    float threshold = 0.0f;

    static void Describe(TypeBuilder<MixerChild>& t);
};

// Children in ascending threshold order.
struct LinearMixerTransition final : AnimationTransition {
    std::vector<MixerChild> children;
    float defaultParameter = 0.0f;

    std::shared_ptr<AnimationState> CreateState() const override;
    static void Describe(TypeBuilder<LinearMixerTransition>& t);

protected:
    // Its children's clip names joined by "+".
    std::string DefaultKey() const override;
};

struct MixerChild2D {
    Ref<AnimationClip> clip;
    Vector2 position{};

    static void Describe(TypeBuilder<MixerChild2D>& t);
};

// Children placed on a plane of two parameters (a direction of movement).
struct MixerTransition2D final : AnimationTransition {
    std::vector<MixerChild2D> children;
    Vector2 defaultParameter{};

    std::shared_ptr<AnimationState> CreateState() const override;
    static void Describe(TypeBuilder<MixerTransition2D>& t);

protected:
    std::string DefaultKey() const override;
};

// A transition kept as an asset of its own, shared by the content that
// names it.
class TransitionAsset final : public DataAsset {
public:
    std::shared_ptr<AnimationTransition> transition;

    static void Describe(TypeBuilder<TransitionAsset>& t);
};

} // namespace engine
