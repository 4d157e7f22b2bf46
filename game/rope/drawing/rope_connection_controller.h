#pragma once
// Keeps a level's ropes: builds the rope being drawn at its start pin,
// lets its end follow the grab point, pins it to the end pin, lists the
// connected ropes and the ones not torn yet, switches tearing and reports
// each rope's first tear.
//
//   controller->PrepareRope(pin);                    // ready frames later
//   controller->UpdatePosition(dragPoint);           // while drawn
//   controller->ConnectActiveRopeTo(endPin);         // connected, listed
//   controller->EnableTearing(true);                 // the simulation
//
// The drawing controller and the world map drive it through the same
// operations; both listen on its callbacks rather than being called.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_solver.h"
#include "game/rope/drawing/rope_configuration.h"
#include "framework/foundation/events/multicast_action.h"

namespace game {

class RopePack;
class RopePin;

class RopeConnectionController : public engine::Component {
public:
    using PackPtr = std::shared_ptr<RopePack>;

    engine::Ref<engine::RopeSolver> solver;
    engine::Ref<engine::RopeCollider> grabPoint;
    engine::Ref<engine::SceneObject> grabPointVisual;
    bool tearOnce = false;
    bool refreshControlPointsOnConnected = false;
    engine::Ref<RopeConfiguration> Configuration;

    kestrun::MulticastAction<engine::Rope*, engine::RopeTearInfo> OnRopeThornCallback;
    kestrun::MulticastAction<engine::RopeCollider*, engine::Rope*> OnRopeConnectedToPin1;
    kestrun::MulticastAction<engine::RopeCollider*, engine::RopeCollider*, engine::Rope*> OnRopeConnectedToBothColliders;
    kestrun::MulticastAction<RopePin*, RopePin*, engine::Rope*> OnRopeConnectedToBothPins;

    void PrepareRope(engine::RopeCollider* pinCollider, std::function<void(RopePack&)> onRopePrepared = {},
                     RopeConfiguration* configuration = nullptr);
    void UpdatePosition(engine::Vector3 position, std::optional<float> newLength = std::nullopt);
    void ConnectActiveRopeTo(engine::RopeCollider* pinCollider, std::optional<float> newLength = std::nullopt);
    void DestroyActiveRopePack();
    void DestroyRopePack(const PackPtr& ropePack, bool removeFromList);
    void DestroyAllRopes();
    void TearAllRopes();
    void EnableTearing(bool enabled);
    // True when no intact connected rope is left (none connected, or every
    // one has torn).
    bool AreRopesStable() const { return stableRopes_.empty(); }
    void OnRopeTorn(engine::Rope& rope, const engine::RopeTearInfo& tearInformation);

    const std::vector<PackPtr>& Ropes() const { return ropes_; }
    bool LastRopeReady() const { return lastRopeReady_; }
    bool GenerationInProgress() const { return generationInProgress_; }
    const PackPtr& ActiveRopePack() const { return activeRopePack_; }
    engine::SceneObject* GrabPointVisual() const { return grabPointVisual.get(); }
    engine::RopeSolver* TevSolver() const { return solver.get(); }
    const std::vector<engine::Ref<engine::Rope>>& StableRopes() const { return stableRopes_; }

    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<RopeConnectionController>& t);

private:
    engine::Routine Generate(PackPtr pack, engine::Ref<RopeConfiguration> configuration,
                             std::function<void(RopePack&)> onRopePrepared);
    // The pool is used up: grow it by 10 and build the rope anew toward end.
    void RegenerateWhenPoolUsedUp(RopePack& pack, engine::RopeCollider* end, bool pinAgain);
    void StopGeneration();
    void SetGrabPointVisual(bool shown);

    bool lastRopeReady_ = false;
    bool generationInProgress_ = false;
    PackPtr activeRopePack_;
    engine::Ref<RopeConfiguration> activeConfiguration_;
    engine::RoutineHandle generation_;
    std::vector<PackPtr> ropes_;
    std::vector<engine::Ref<engine::Rope>> stableRopes_;
};

} // namespace game
