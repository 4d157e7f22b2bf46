#pragma once
// Puts an object back where it stood at the start when the level's reset
// event is raised: its body (made kinematic or not, stopped) with
// `_resetRigidbody`, else its transform.

#include "engine/core/types/boxed.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "studio/events/game_event.h"

namespace game {

class ResetTransformOnEvent : public engine::Component {
public:
    engine::Ref<velmor::GameEvent> _resetEvent;
    bool _resetRigidbody = false;
    bool _setKinematic = false;

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;
    void OnReset(engine::Boxed payload);

    static void Describe(engine::TypeBuilder<ResetTransformOnEvent>& t);

private:
    engine::Vector3 _initialPosition{};
    engine::Quaternion _initialRotation = engine::Quaternion::Identity();
};

} // namespace game
