#pragma once
// Moves an object from point to point with tweens: the points of
// `movementPointTransforms`, or two points `movementOffset` either side of
// where it starts. The first move goes to the second point; the moves loop
// unless `looping` is cleared, when the object stops on the last point.
// With `useLocalPoint` the points are in the parent's space (an object
// without a parent moves in world space), and `randomizeParameters` shifts
// each point and the delay and duration once at the start.
//
//   mover->movementOffset = {1, 0, 0};    // to x - 1, back to x + 1, ...
//   mover->duration = 2.0f;

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace game {

class MovingScriptAnimation : public engine::Component {
public:
    engine::Ease ease = engine::Ease::Unset;
    float duration = 1.0f;
    float delay = 0.0f;
    bool looping = true;
    bool useMovementPoints = false;
    bool randomizeParameters = false;
    bool useLocalPoint = false;
    float durationRandomizeAmount = 0.0f;
    float delayRandomizeAmount = 0.0f;
    engine::Vector3 movementRandomizeVector{};
    std::vector<engine::Ref<engine::Transform>> movementPointTransforms;
    engine::Vector3 movementOffset{};

    const std::vector<engine::Vector3>& movementPoints() const { return movementPoints_; }
    int currentIndex() const { return currentIndex_; }

    void Start() override;
    void OnDisable() override;
    void UpdatePosition(float startDelay, bool force);

    static void Describe(engine::TypeBuilder<MovingScriptAnimation>& t);

private:
    void CollectPoints();

    std::vector<engine::Vector3> movementPoints_;
    int currentIndex_ = 0;
    engine::Tween sequence_;
};

} // namespace game
