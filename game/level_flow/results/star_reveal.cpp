/*
 * Time is measured from construction, and the owner calls Step each frame until it returns true.
 * The position in the row is kept between calls, so each star is set once; without a parent the
 * count is zero and no child is touched.
 */
#include "game/level_flow/results/star_reveal.h"

#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"

namespace game {

StarReveal::StarReveal(engine::SceneObject* realStarsParent, std::function<int()> gainedStars)
    : parent_(realStarsParent), gainedStars_(std::move(gainedStars)), start_(engine::Time::time()) {
    for (int i = 0; i < StarCount(); ++i) SetStar(i, false);
}

int StarReveal::StarCount() const {
    return parent_ ? static_cast<int>(parent_->transform()->children().size()) : 0;
}

void StarReveal::SetStar(int index, bool shown) const {
    parent_->transform()->children()[static_cast<size_t>(index)]->sceneObject()->SetActive(shown);
}

bool StarReveal::Step() {
    const float elapsed = engine::Time::time() - start_;
    const int count = StarCount();
    // A loop, so a long frame catches up: stars fall due at 1.25, 1.5 and 1.75 s, and a first step
    // at 1.6 s sets stars 0 and 1 together.
    while (next_ < count && elapsed >= kFirstDelay + kPerStar * static_cast<float>(next_)) {
        SetStar(next_, next_ < (gainedStars_ ? gainedStars_() : 0));
        ++next_;
    }
    return next_ >= count && elapsed >= kFirstDelay + kPerStar * static_cast<float>(count);
}

void StarReveal::ShowAtOnce() {
    const int gained = gainedStars_ ? gainedStars_() : 0;
    for (next_ = 0; next_ < StarCount(); ++next_) SetStar(next_, next_ < gained);
}

} // namespace game
