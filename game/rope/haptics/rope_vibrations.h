#pragma once
// Haptic presets on the rope moments: soft when a rope is started at a pin
// and when it is connected, medium when a rope tears (first tears only, as
// the connection controller reports them). The drag's light tap is the
// drawing controller's own.
//
//   {"class": "RopeVibrations"}   // on the object of the two rope controllers
//
// It subscribes at its first frame and unsubscribes when destroyed, since
// the connection controller may outlive it.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"

namespace engine {
class Rope;
class RopeCollider;
struct RopeTearInfo;
} // namespace engine

namespace game {

class RopeController;
class RopeConnectionController;

class RopeVibrations : public engine::Component {
public:
    void OnRopeThorn(engine::Rope* rope, engine::RopeTearInfo tearInformation);
    void OnFirstRopeConnected(engine::RopeCollider* startCollider, engine::Rope* rope);
    void OnRopeConnected(engine::RopeCollider* startCollider, engine::RopeCollider* endCollider, engine::Rope* rope);

    RopeController* ropeController() const;
    RopeConnectionController* connectionController() const;

    static void Describe(engine::TypeBuilder<RopeVibrations>& t);

protected:
    void Start() override;
    void OnDestroy(bool applicationQuitting) override;

private:
    void Listen(bool on);

    engine::Ref<RopeController> ropeController_;
    engine::Ref<RopeConnectionController> connectionController_;
    bool listening_ = false;
};

} // namespace game
