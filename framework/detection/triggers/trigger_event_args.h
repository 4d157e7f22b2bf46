#pragma once
// The records that trigger and collision detectors pass on:
//
//   detector->SubscribeOnArgTriggerEnter([](const TriggerEventArgs& e) {
//       if (e.HasCollidedMain) Hurt(e.CollidedMain);
//   });
//
// Plain values, built per report and valid during the call: they hold no
// handles because nobody keeps them.

#include <string>

#include "engine/core/containers/ordered_set.h"
#include "engine/physics/collision.h"
#include "framework/foundation/base/main_behaviour_interface.h"
#include "framework/foundation/services/tag_container.h"

namespace kestrun {

class BaseTriggerDetector;
class CollisionDetector;
class CollisionDetectable;
class IColliderOwner;

// The tag source of an owner: the main itself (a main has tags), else the
// owner object's tag container; empty when neither.
struct OwnerTagSource {
    IMainBehaviour* main = nullptr;
    ITagContainer* container = nullptr;

    explicit operator bool() const { return main != nullptr || container != nullptr; }
    // Empty for an empty source.
    const engine::OrderedSet<std::string>& Tags() const;
};

struct TriggerEventArgs {
    BaseTriggerDetector* Detector = nullptr;
    IColliderOwner* ColliderOwnerPointer = nullptr;
    engine::Collider* OtherCollider = nullptr;
    bool HasCollidedMain = false;
    IMainBehaviour* CollidedMain = nullptr;
    OwnerTagSource OwnerTagContainer;
    engine::SceneObject* CollidedSceneObject = nullptr;
};

struct CollisionEventArgs {
    CollisionDetector* Detector = nullptr;
    CollisionDetectable* Detectable = nullptr;
    const engine::Collision* Collision = nullptr;
    IMainBehaviour* CollidedMain = nullptr;
};

} // namespace kestrun
