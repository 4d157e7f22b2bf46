/*
 * Awake stores this object's place in the local space of the attached one, and Follow keeps
 * turning that back into a world position to move to. SetIsActive is the one switch that starts
 * and stops the Follow routine.
 */
#include "game/rope/special/sync_position.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/rigidbody.h"

namespace game {

void SyncPosition::Awake() {
    const engine::Transform* attached = _attachedTransform.get();
    if (attached == nullptr) {
        engine::Debug::LogError("SyncPosition " + name() + ": _attachedTransform is not set; it follows nothing.", this);
        return;
    }
    // Being local, the offset follows the other object's turn and scale too: if that object
    // doubles in size, so does the distance.
    _localPos = attached->InverseTransformPoint(transform()->position());
    engine::Debug::Log("localpos : " + _localPos.ToString(), this);
}

// Replaces whatever was set through SetIsActive before Start.
void SyncPosition::Start() { SetIsActive(_autoActivate); }

void SyncPosition::SetIsActive(bool active) {
    isActive_ = active;
    // The old routine is stopped first, so repeated activation never leaves two of them moving the
    // object.
    if (_follow) StopRoutine(_follow);
    _follow = {};
    if (active && _attachedTransform.get() != nullptr) _follow = StartRoutine(Follow());
}

// Needs a live _attachedTransform; Follow checks it before each call.
engine::Vector3 SyncPosition::Target() const { return _attachedTransform->TransformPoint(_localPos); }

engine::Routine SyncPosition::Follow() {
    engine::Rigidbody* body = _useRigidbody ? sceneObject()->GetComponent<engine::Rigidbody>() : nullptr;
    // The raw pointer only records which way of moving was chosen, while the handle tells whether
    // the body still lives. If it is destroyed the routine ends and does not switch to moving the
    // transform.
    const engine::Ref<engine::Rigidbody> held(body);
    while (isActive_ && _attachedTransform.get() != nullptr) {
        if (body != nullptr) {
            if (held.get() == nullptr) co_return;
            held->MovePosition(Target());
            co_await engine::WaitForFixedUpdate{};
        } else {
            transform()->SetPosition(Target());
            co_await engine::NextFrame{};
        }
    }
}

void SyncPosition::Describe(engine::TypeBuilder<SyncPosition>& t) {
    t.Base<engine::Component>()
        .Field<&SyncPosition::_attachedTransform>("_attachedTransform")
        .Field<&SyncPosition::_autoActivate>("_autoActivate")
        .Field<&SyncPosition::_useRigidbody>("_useRigidbody")
        .Field<&SyncPosition::isActive_>("_isActive");
}

} // namespace game
