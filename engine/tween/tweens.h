#pragma once
// Makes tweens. Every tween starts on the next frame's tween step (right after
// the components' Update), reads its start value when its delay is over,
// and lands exactly on its end value in the frame its time runs out.
//
//   Tweens::LocalMove(model, Vector3::Zero(), 2.0f).SetEase(Ease::Linear).OnComplete(...);
//   Tweens::Kill(sharkTransform);           // every tween of that transform, no callbacks
//
// The UI's tweens (canvas groups, graphics, rect transforms) are made by
// UiTweens in engine/ui, through Tweens::To and accessors of their own.

#include <functional>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_accessor.h"

namespace engine {

class Object;
class Transform;

class Tweens {
public:
    // Hooks the tween step into the frame loop; calling it again does nothing.
    // Making a tween initialises too.
    static void Init();

    // World and local position, whole or one axis.
    static Tween Move(Transform* transform, Vector3 to, float duration);
    static Tween MoveX(Transform* transform, float to, float duration);
    static Tween MoveY(Transform* transform, float to, float duration);
    static Tween MoveZ(Transform* transform, float to, float duration);
    static Tween LocalMove(Transform* transform, Vector3 to, float duration);
    static Tween LocalMoveX(Transform* transform, float to, float duration);
    static Tween LocalMoveY(Transform* transform, float to, float duration);
    static Tween LocalMoveZ(Transform* transform, float to, float duration);
    static Tween Scale(Transform* transform, Vector3 to, float duration);
    static Tween Scale(Transform* transform, float to, float duration);
    // Local rotation along the shortest arc; Euler angles in degrees.
    static Tween LocalRotate(Transform* transform, Quaternion to, float duration);
    static Tween LocalRotate(Transform* transform, Vector3 toEulerAngles, float duration);
    // Turns the world rotation to look at a point fixed at the start.
    static Tween LookAt(Transform* transform, Vector3 point, float duration, Vector3 up = Vector3::Up());

    // A value of subject, read and written through accessor (which must
    // outlive the tween: a constant of static storage). axes names the
    // components the accessor is told to write. A null subject is refused
    // with an error naming maker, and gives an inactive handle.
    static Tween To(const TweenAccessor& accessor, Object* subject, Vector4 to, float duration,
                    uint8_t axes = kTweenAllAxes, const char* maker = "Tweens.To");
    static Tween To(const TweenAccessor&& accessor, Object* subject, Vector4 to, float duration,
                    uint8_t axes = kTweenAllAxes, const char* maker = "Tweens.To") = delete;

    // Any float: read through the getter at the start, written through the
    // setter every frame.
    static Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);

    // An empty sequence, linear, to fill with Append and Insert.
    static Tween Sequence();

    // Kills the running tweens whose target is the object (not those inside
    // sequences); with complete, each first ends as Tween::Kill(true) does.
    // Answers how many were killed.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    // Running top-level tweens and sequences.
    static int ActiveCount();
};

} // namespace engine
