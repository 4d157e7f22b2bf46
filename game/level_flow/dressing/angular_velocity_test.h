#pragma once
// A check of the angular-velocity helper on a real body: Test() frees the
// body, sets its rotation to identity and its turn rate from `velocity`
// (degrees per second), lets it turn for 1 s of physics steps and a further
// second, then logs where it ended ("New rot : " + Euler angles) and makes
// it kinematic again.
//
//   check->velocity = {0, 90, 0};
//   check->Test();

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"

namespace game {

class AngularVelocityTest : public engine::Component {
public:
    engine::Vector3 velocity{};

    void Start() override;
    void Test();
    bool isTesting() const { return testing_.IsRunning(); }

    static void Describe(engine::TypeBuilder<AngularVelocityTest>& t);

private:
    engine::Routine Turn();

    engine::Ref<engine::Rigidbody> rigidbody_;
    engine::RoutineHandle testing_;
};

} // namespace game
