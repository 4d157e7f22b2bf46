#pragma once
// Keeps an object where it sat relative to another when the level loaded:
// while active it follows that place every frame (or, with `_useRigidbody`
// and a body, moves its body there after every physics step).
//
//   sync->_attachedTransform = cart;
//   sync->SetIsActive(true);             // starts following afresh

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"

namespace game {

class SyncPosition : public engine::Component {
public:
    engine::Ref<engine::Transform> _attachedTransform;
    bool _autoActivate = false;
    bool _useRigidbody = false;

    bool IsActive() const { return isActive_; }
    void SetIsActive(bool active);
    engine::Vector3 localPos() const { return _localPos; }

    void Awake() override;
    void Start() override;

    static void Describe(engine::TypeBuilder<SyncPosition>& t);

private:
    engine::Routine Follow();
    // The followed place in world space.
    engine::Vector3 Target() const;

    bool isActive_ = false;
    engine::Vector3 _localPos{};
    engine::RoutineHandle _follow;
};

} // namespace game
