#pragma once
// The coin-gain effect: after a delay the coin icon pulses, coins burst out
// of the widget, scatter and fly to the counter, and each arrival adds its
// share to the shown total until the final total is set.

#include <functional>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "engine/tween/ease.h"
#include "engine/animation/animator.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "studio/data/data_assets.h"

namespace velmor {

class UICoinCollect : public engine::Component {
public:
    static constexpr float kTailSeconds = 2.0f;

    engine::Ref<engine::SceneObject> CoinTemplate;
    engine::Ref<engine::Transform> CoinMovePosition;
    engine::Ref<engine::Animator> CoinMovedPositionIconAnimator;
    int NumberOfAnimatedCoin = 0;
    engine::Ref<engine::SceneObject> ButtonCoinIcon;
    float delay = 0.0f;
    float firstDuration = 0.0f;
    engine::Ease firstEase = engine::Ease::Unset;
    float secondDuration = 0.0f;
    engine::Ease secondEase = engine::Ease::Unset;

    UICoinCollect();

    void Set(IntData* coinAsset, int total);
    void Set(int coins, int total, std::function<void(int)> onCurrentChanged);
    void PlayAnimation(float startDelay, std::function<void()> onEnded);
    // One coin arrived.
    void UpdateValue(engine::SceneObject* coin, int loopCount);

    int current() const { return current_; }
    int difference() const { return difference_; }
    int total() const { return total_; }
    // Coins to fly for the gained difference.
    int LoopCount() const;

    static void Describe(engine::TypeBuilder<UICoinCollect>& t);

protected:
    void OnDisable() override;

private:
    engine::Routine CoinRoutine(float startDelay, std::function<void()> onEnded);
    void Pulse();
    void LaunchCoin(int index, int loopCount);
    void Tell();

    int current_ = 0;
    int difference_ = 0;
    int total_ = 0;
    engine::RoutineHandle routine_;
    int hash_ = 0;
    engine::Ref<IntData> coinData_;
    std::function<void(int)> onCurrentChanged_;
};

} // namespace velmor
