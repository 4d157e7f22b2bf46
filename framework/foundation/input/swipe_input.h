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

#include "engine/core/component.h"
#include "engine/core/type_builder.h"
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

    const Data& Current() const { return _current; }
    const Data& PastSwipe() const { return _pastSwipe; }
    bool HasSwipedAtLeastOnce() const { return _hasSwipedAtLeastOnce; }
    // The pointer while touching, else where it last was.
    engine::Vector3 InputPosition();
    bool IsTouching() const;

    void UpdateSwipe();
    void OnTouchDown();
    void OnTouchUp();

    float _perPointDistance = 0.1f;
    float _referencePixels = 300.0f;

    static void Describe(engine::TypeBuilder<SwipeInput>& t) {
        t.Base<engine::Component>()
            .Field<&SwipeInput::_perPointDistance>("_perPointDistance", engine::FieldAccess::Private)
            .Field<&SwipeInput::_referencePixels>("_referencePixels", engine::FieldAccess::Private);
    }

private:
    float ScreenScale() const;

    bool _hasSwipedAtLeastOnce = false;
    float _swipeElapsed = 0.0f;
    engine::Vector3 _lastInputPosition{};
    bool _wasTouching = false;
    Data _current;
    Data _pastSwipe;
    std::vector<engine::Vector2> _points;
    engine::Vector2 _deltaVector{};
};

} // namespace kestrun
