/*
 * Gathers the points to visit once, then runs a chain of one-move tween sequences in which the
 * completion of each starts the next. Start makes the first move with the delay and with force;
 * after that UpdatePosition calls itself through the callback without either, stepping the shared
 * index. The chain ends when a run without looping has reached its last point, or when disabling
 * kills the current sequence.
 */
#include "game/rope/special/moving_script_animation.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/random.h"
#include "engine/tween/tweens.h"

namespace game {

void MovingScriptAnimation::Start() {
    // Must come before CollectPoints, which calls the parent's InverseTransformPoint whenever
    // useLocalPoint is set.
    if (transform()->parent() == nullptr) useLocalPoint = false;
    CollectPoints();
    if (randomizeParameters) {
        // One random factor scales the whole vector, so a point shifts along that vector's line:
        // with (2, 0, 4) and a factor of 0.5 it moves by (1, 0, 2).
        for (engine::Vector3& point : movementPoints_) point += movementRandomizeVector * engine::Random::Range(-1.0f, 1.0f);
        delay += engine::Random::Range(-delayRandomizeAmount, delayRandomizeAmount);
        duration += engine::Random::Range(-durationRandomizeAmount, durationRandomizeAmount);
    }
    if (movementPoints_.empty()) {
        engine::Debug::LogError("MovingScriptAnimation " + name() + ": movementPointTransforms is empty; it does not move.",
                                this);
        return;
    }
    // Force matters for a single point: index 1 is already past the end, and without force a mover
    // that does not loop would never go to it.
    UpdatePosition(delay, true);
}

void MovingScriptAnimation::CollectPoints() {
    movementPoints_.clear();
    engine::Transform* self = transform();
    engine::Transform* parent = self->parent();
    if (useMovementPoints) {
        for (const engine::Ref<engine::Transform>& point : movementPointTransforms) {
            const engine::Transform* at = point.get();
            // An empty slot is dropped, so the points after it move up one index.
            if (at == nullptr) continue;
            movementPoints_.push_back(useLocalPoint ? parent->InverseTransformPoint(at->position()) : at->position());
        }
        return;
    }
    // The plus side is stored first and the first move goes to index 1, the minus side: from x = 5
    // with an offset of 1 the object goes to 4, then to 6.
    const engine::Vector3 here = self->position();
    for (const engine::Vector3 point : {here + movementOffset, here - movementOffset})
        movementPoints_.push_back(useLocalPoint ? parent->InverseTransformPoint(point) : point);
}

void MovingScriptAnimation::UpdatePosition(float startDelay, bool force) {
    engine::Debug::Log("Update pos", this);
    if (movementPoints_.empty()) return;
    int next = currentIndex_ + 1;
    // With three points the index runs 1, 2 and then back to 0 when looping; otherwise the move to
    // 2 is the last.
    if (next >= static_cast<int>(movementPoints_.size())) {
        if (!looping && !force) return;
        next = 0;
    }
    currentIndex_ = next;
    const engine::Vector3 to = movementPoints_[static_cast<size_t>(next)];
    engine::Transform* self = transform();
    sequence_ = engine::Tweens::Sequence();
    sequence_.SetEase(ease).SetTarget(this).OnComplete([this] { UpdatePosition(0.0f, false); });
    if (startDelay != 0.0f) sequence_.SetDelay(startDelay);
    sequence_.Append(useLocalPoint ? engine::Tweens::LocalMove(self, to, duration) : engine::Tweens::Move(self, to, duration));
}

void MovingScriptAnimation::OnDisable() { sequence_.Kill(); }

void MovingScriptAnimation::Describe(engine::TypeBuilder<MovingScriptAnimation>& t) {
    using M = MovingScriptAnimation;
    t.Base<engine::Component>()
        .Field<&M::ease>("ease")
        .Field<&M::duration>("duration")
        .Field<&M::delay>("delay")
        .Field<&M::looping>("looping")
        .Field<&M::useMovementPoints>("useMovementPoints")
        .Field<&M::randomizeParameters>("randomizeParameters")
        .Field<&M::useLocalPoint>("useLocalPoint")
        .Field<&M::durationRandomizeAmount>("durationRandomizeAmount")
        .Field<&M::delayRandomizeAmount>("delayRandomizeAmount")
        .Field<&M::movementRandomizeVector>("movementRandomizeVector")
        .Field<&M::movementPointTransforms>("movementPointTransforms")
        .Field<&M::movementOffset>("movementOffset");
}

} // namespace game
