#pragma once
// Reactions that take the other object out of play: back to its pool (or
// destroyed), or swallowed into a point and then pooled or destroyed.

#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/tween/ease.h"
#include "studio/interaction/interaction_response.h"

namespace velmor {

class T_BackToPool final : public BaseTriggerResponse {
public:
    bool DestroyIfNotInPool = false;

    void OnResponse(engine::Collider* other) override;
    static void Describe(engine::TypeBuilder<T_BackToPool>& t);
};

// Stops the other object's physics, shrinks it and moves it into
// movePosition; at the end of the move it goes back to its pool when it
// had one at the contact, otherwise it is destroyed.
class T_BlackHole final : public BaseTriggerResponse {
public:
    float destroyTime = 1.0f;
    engine::Ref<engine::Transform> movePosition;
    engine::Ease ease = engine::Ease::Unset;
    float targetScale = 0.3f;
    float scaleDuration = 0.9f;

    void OnResponse(engine::Collider* other) override;
    static void Describe(engine::TypeBuilder<T_BlackHole>& t);
};

} // namespace velmor
