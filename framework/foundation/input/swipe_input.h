#pragma once
// Records swipes: while the pointer is down it collects points (a new one
// only past a small distance), and on release it makes one Data record.
//
//   swipe.onSwipeEnd += Action<SwipeInput::Data>(this, &Dash::OnSwipe);
//   swipe.UpdateSwipe();                    // the owner, once per frame
//
// Distances are in pixels; the approximate length is scaled by the screen
// size (reference pixels over width + height).

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

class SwipeInput final : public engine::Component {
public:
    struct Data {
        engine::Vector2 Origin{};
        engine::Vector2 End{};
        std::vector<engine::Vector2> Points;
        engine::Vector2 OriginToEndDirection{};
        float OriginToEndDistance = 0.0f;
        float SwipeApproxDistance = 0.0f;
        float SwipeDuration = 0.0f;
    };

    MulticastAction<> onTouchDown;
    MulticastAction<Data> onSwipeEnd;

    const Data& Current() const { return current_; }
    const Data& PastSwipe() const { return pastSwipe_; }
    bool HasSwipedAtLeastOnce() const { return hasSwipedAtLeastOnce_; }
    // The pointer while touching, else where it last was.
    engine::Vector3 InputPosition();
    bool IsTouching() const;

    void UpdateSwipe();
    void OnTouchDown();
    void OnTouchUp();

    float perPointDistance_ = 0.1f;
    float referencePixels_ = 300.0f;

    static void Describe(engine::TypeBuilder<SwipeInput>& t) {
        t.Base<engine::Component>()
            .Field<&SwipeInput::perPointDistance_>("_perPointDistance", engine::FieldAccess::Private)
            .Field<&SwipeInput::referencePixels_>("_referencePixels", engine::FieldAccess::Private);
    }

private:
    float ScreenScale() const;

    bool hasSwipedAtLeastOnce_ = false;
    float swipeElapsed_ = 0.0f;
    engine::Vector3 lastInputPosition_{};
    bool wasTouching_ = false;
    Data current_;
    Data pastSwipe_;
    std::vector<engine::Vector2> points_;
    engine::Vector2 deltaVector_{};
};

} // namespace kestrun
