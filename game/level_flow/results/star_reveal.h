#pragma once
// The success panel's star reveal: every star hidden, then after 1.25 s of
// game time the stars in child order, one each 0.25 s, shown while their
// index is below the stars gained (read as each one comes) and hidden
// otherwise; it ends 0.25 s after the last.
//
//   StarReveal reveal(realStarsParent, [&] { return gainedStars; });
//   task->StartRoutine([reveal]() mutable { return reveal.Step() ? Done : Continue; });

#include <functional>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"

namespace game {

class StarReveal {
public:
    static constexpr float kFirstDelay = 1.25f;
    static constexpr float kPerStar = 0.25f;

    // Hides every star now.
    StarReveal(engine::SceneObject* realStarsParent, std::function<int()> gainedStars);

    // One frame's step; true once the reveal has ended.
    bool Step();
    // Every star as the reveal leaves it, now.
    void ShowAtOnce();

private:
    int StarCount() const;
    void SetStar(int index, bool shown) const;

    engine::Ref<engine::SceneObject> parent_;
    std::function<int()> gainedStars_;
    float start_ = 0.0f;
    int next_ = 0;
};

} // namespace game
