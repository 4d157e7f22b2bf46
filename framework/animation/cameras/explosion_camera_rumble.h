#pragma once
// Shakes a virtual camera, with haptics, when an explosion happens near
// the player: an explosion within _maxDistance sets the shake frequency to
//
//   f = _perUnitFrequency x curve((_maxDistance - d) / _maxDistance)
//
// (a later, weaker one replaces a stronger one), capped at
// _totalMaxFrequency M; at most once per _hapticCooldown a haptic impact
// follows f: light below M / 2, medium between M / 2 and M, heavy above M
// (exactly M / 2 or M plays none). Each frame the frequency decays toward
// 0 and drives the camera's noise stage: frequency gain 0.25 f, amplitude
// gain 0.5 f. A camera without a noise stage is shaken by nothing.

#include "engine/cameras/camera_noise.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "framework/animation/root_motion_curves.h"
#include "framework/foundation/events/interaction_args.h"
#include "framework/foundation/events/payload_signals.h"

namespace kestrun {

class ExplosionCameraRumble : public engine::Component {
public:
    void Set(engine::Transform* player, ExplosionEventSignalContainer* explosions, engine::VirtualCamera* camera,
             KeyedCurve distanceCurve, bool alsoHaptic) {
        playerPosition_ = player;
        explosionEvent_ = explosions;
        virtualCamera_ = camera;
        distanceCurve_ = std::move(distanceCurve);
        alsoHaptic_ = alsoHaptic;
    }
    float CurrentFrequency() const { return currentFrequency_; }
    float HapticElapsed() const { return hapticElapsed_; }

    void OnExplosion(ExplosionArgs explosion);

    void Start() override;
    void Update() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<ExplosionCameraRumble>& t);

private:
    void Haptic(float frequency) const;

    engine::Ref<engine::Transform> playerPosition_;
    engine::Ref<ExplosionEventSignalContainer> explosionEvent_;
    engine::Ref<engine::VirtualCamera> virtualCamera_;
    float maxDistance_ = 15.0f;
    float perUnitFrequency_ = 0.2f;
    float totalMaxFrequency_ = 4.0f;
    float currentFrequency_ = 0.0f;
    KeyedCurve distanceCurve_;
    bool alsoHaptic_ = false;
    float hapticCooldown_ = 2.0f;
    float hapticElapsed_ = 0.0f;
    engine::Ref<engine::CameraNoise> noise_;
    engine::Ref<ExplosionEventSignalContainer> listenedTo_;
};

} // namespace kestrun
