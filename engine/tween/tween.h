#pragma once
// A handle to a running tween or sequence. Handles are small values: copy
// them freely. Once the tween completes or is killed, every handle to it
// reads inactive and every call on it does nothing, so a stale handle is
// always safe.
//
//   Tween t = Tweens::Move(transform, {0, 2, 0}, 0.5f).SetDelay(0.2f).SetEase(Ease::OutBack);
//   t.OnComplete([] { ... });
//   Tween s = Tweens::Sequence().Append(a).AppendInterval(0.1f).Append(b).OnComplete(done);

#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"

namespace engine {

class Object;

// Restart jumps back to the start at each loop; Yoyo runs every other loop
// backwards.
enum class LoopType : uint8_t { Restart = 0, Yoyo = 1 };

class Tween {
public:
    Tween() = default;

    // Neither completed nor killed.
    bool IsActive() const;

    // Seconds before the tween starts; the start value is read when it starts.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // Loops in all; -1 loops without end (a sequence child gets one loop).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: runs on unscaled time, so a time scale of 0 does not stop it.
    Tween& SetUpdate(bool unscaledTime);
    // The object Tweens::Kill(target) finds it by; destroying it stops the
    // tween silently. Move, fade and other object tweens have their object.
    Tween& SetTarget(Object* target);
    // When the tween starts, after its delay.
    Tween& OnStart(std::function<void()> callback);
    // Once, in the frame its last loop ends.
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween where it is; with complete, it first jumps to its end
    // value and calls its completion.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    // Seconds of one loop, or of all loops (-1 for endless), without delay.
    float Duration(bool includeLoops = true) const;

    // Sequences only (an error is logged on a plain tween). A tween put into
    // a sequence is run by it and must not have started.
    Tween& Append(Tween tween);
    // At the start of the last appended or joined tween.
    Tween& Join(Tween tween);
    Tween& Insert(float atPosition, Tween tween);
    Tween& AppendInterval(float seconds);
    Tween& PrependInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);
    Tween& InsertCallback(float atPosition, std::function<void()> callback);

    friend bool operator==(const Tween& a, const Tween& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }

private:
    friend class TweenEngine;
    Tween(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

} // namespace engine
