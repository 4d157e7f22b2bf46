/*
 * Plays a coin gain and counts the value up to its total. Set stores the start, the total and
 * their difference and has to come before PlayAnimation, which starts CoinRoutine. The routine
 * launches one coin per frame, and each coin's sequence ends in UpdateValue, which adds a share
 * and passes the new value on through Tell. The routine sets the exact total at its end, so
 * rounding in the shares does not last.
 */
#include "studio/widgets/ui_coin_collect.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/random.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "studio/data/data_assets.h"
#include "studio/extensions/scene_behaviour_extensions.h"

namespace velmor {

UICoinCollect::UICoinCollect() : hash_(engine::Animator::StringToHash("Play")) {}

void UICoinCollect::Describe(engine::TypeBuilder<UICoinCollect>& t) {
    t.Base<engine::Component>()
        .Field<&UICoinCollect::CoinTemplate>("CoinTemplate")
        .Field<&UICoinCollect::CoinMovePosition>("CoinMovePosition")
        .Field<&UICoinCollect::CoinMovedPositionIconAnimator>("CoinMovedPositionIconAnimator")
        .Field<&UICoinCollect::NumberOfAnimatedCoin>("NumberOfAnimatedCoin")
        .Field<&UICoinCollect::ButtonCoinIcon>("ButtonCoinIcon")
        .Field<&UICoinCollect::delay>("delay")
        .Field<&UICoinCollect::firstDuration>("firstDuration")
        .Field<&UICoinCollect::firstEase>("firstEase")
        .Field<&UICoinCollect::secondDuration>("secondDuration")
        .Field<&UICoinCollect::secondEase>("secondEase");
}

// A null asset counts as a start of 0, so the difference is then the whole total. The callback is
// cleared so that one from an earlier Set is not told of this gain.
void UICoinCollect::Set(IntData* coinAsset, int total) {
    coinData_ = coinAsset;
    onCurrentChanged_ = nullptr;
    current_ = coinAsset ? coinAsset->Data() : 0;
    difference_ = total - current_;
    total_ = total;
}

void UICoinCollect::Set(int coins, int total, std::function<void(int)> onCurrentChanged) {
    current_ = coins;
    difference_ = total - coins;
    total_ = total;
    onCurrentChanged_ = std::move(onCurrentChanged);
}

void UICoinCollect::PlayAnimation(float startDelay, std::function<void()> onEnded) {
    engine::Debug::Log("current : " + std::to_string(current_) + " total : " + std::to_string(total_));
    SceneBehaviourExtensions::StartCleanRoutine(*this, CoinRoutine(startDelay, std::move(onEnded)), routine_);
}

void UICoinCollect::OnDisable() { SceneBehaviourExtensions::StopIfNotNull(*this, routine_); }

// With 10 animated coins, a gain of 25 flies 10, while a gain of 4 divides to 0 and flies 4, one
// unit each. A setting of 0 also falls back to the difference, without dividing by zero. A zero or
// negative difference is returned as it is and launches nothing.
int UICoinCollect::LoopCount() const {
    const int perCoin = NumberOfAnimatedCoin == 0 ? 0 : difference_ / NumberOfAnimatedCoin;
    return perCoin <= 0 ? difference_ : NumberOfAnimatedCoin;
}

void UICoinCollect::Pulse() {
    engine::Transform* icon = ButtonCoinIcon->transform();
    // The ref is tested when the first tween ends, since the icon may be gone by then.
    engine::Ref<engine::Transform> held = icon;
    engine::Tweens::Scale(icon, engine::Vector3::One() * 1.5f, 0.2f).OnComplete([held] {
        if (held) engine::Tweens::Scale(held.get(), engine::Vector3::One(), 0.25f);
    });
}

void UICoinCollect::LaunchCoin(int index, int loopCount) {
    engine::SceneObject* coin = engine::SceneObject::Instantiate(*CoinTemplate, transform()->position(),
                                                                 engine::Quaternion::Identity(), transform());
    auto* rect = dynamic_cast<engine::RectTransform*>(coin->transform());
    const int a = engine::Random::Range(-200, 200);
    const int b = engine::Random::Range(-100, 200);
    // Later coins take longer on both legs, which spreads out the arrivals: with a delay of 0.1,
    // coin 4 gets 0.2 seconds more per leg.
    const float stretch = delay * static_cast<float>(index) * 0.5f;
    // A coin without a rect moves to where it already is, which only holds it in place for the
    // first leg.
    engine::Tween scatter =
        rect ? engine::UiTweens::AnchorPos(rect, rect->anchoredPosition + engine::Vector2{static_cast<float>(a), static_cast<float>(b)},
                                         firstDuration + stretch)
             : engine::Tweens::Move(coin->transform(), coin->transform()->position(), firstDuration + stretch);
    scatter.SetEase(firstEase);
    const engine::Vector3 target = CoinMovePosition ? CoinMovePosition->position() : transform()->position();
    engine::Tween flight = engine::Tweens::Move(coin->transform(), target, secondDuration + stretch).SetEase(secondEase);
    engine::Ref<engine::SceneObject> held = coin;
    engine::Ref<UICoinCollect> self = this;
    engine::Tween sequence = engine::Tweens::Sequence();
    sequence.Append(scatter).Append(flight).OnComplete([self, held, loopCount] {
        if (self) self->UpdateValue(held.get(), loopCount);
    });
}

void UICoinCollect::Tell() {
    if (coinData_) coinData_->SetData(current_);
    if (onCurrentChanged_) onCurrentChanged_(current_);
}

void UICoinCollect::UpdateValue(engine::SceneObject* coin, int loopCount) {
    if (coin) engine::Object::Destroy(coin);
    if (CoinMovedPositionIconAnimator) CoinMovedPositionIconAnimator->SetTrigger(hash_);
    if (loopCount > 0) {
        // From 0, a difference of 11 over 4 coins gives 2.75, rounded to 3, so the fourth arrival
        // would reach 12; the min below holds it at 11.
        const float share = static_cast<float>(difference_) / static_cast<float>(loopCount);
        current_ += engine::Mathf::RoundToInt(share);
    }
    current_ = std::min(current_, total_);
    Tell();
}

engine::Routine UICoinCollect::CoinRoutine(float startDelay, std::function<void()> onEnded) {
    if (ButtonCoinIcon) ButtonCoinIcon->transform()->SetLocalScale(engine::Vector3::One());
    co_await engine::WaitForSeconds{startDelay};
    if (ButtonCoinIcon) Pulse();
    // Counted after the wait, so a Set made during the start delay still applies.
    const int loopCount = LoopCount();
    if (CoinTemplate) {
        for (int i = 0; i < loopCount; ++i) {
            LaunchCoin(i, loopCount);
            co_await engine::NextFrame{};
        }
    } else if (loopCount > 0) {
        engine::Debug::LogError("UICoinCollect has no coin template; no coins fly", this);
    }
    co_await engine::WaitForSeconds{kTailSeconds};
    // Closes the gap that rounding leaves: 9 over 4 coins adds 2 each and stops at 8. It also
    // applies the total when no coin flew.
    current_ = total_;
    Tell();
    if (onEnded) onEnded();
}

} // namespace velmor
