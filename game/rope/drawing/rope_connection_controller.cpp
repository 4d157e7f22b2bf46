/*
 * Moves a rope through its life: one active pack is generated over frames, becomes ready, follows
 * the grab point and is then connected and listed, or is destroyed. activeRopePack_,
 * lastRopeReady_ and generation_ together hold the state of the rope being drawn, and
 * DestroyActiveRopePack resets all of them. Connected packs sit in ropes_, while stableRopes_
 * holds those whose first tear has not been reported. Changing the length can exhaust the particle
 * pool, in which case the blueprint is rebuilt on the spot. Tearing applies to listed ropes, so it
 * has to be enabled after they are connected.
 */
#include "game/rope/drawing/rope_connection_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/transform.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_cursor.h"
#include "engine/rope/rope_solver.h"
#include "game/rope/drawing/rope_configuration.h"
#include "game/rope/drawing/rope_pack.h"
#include "game/rope/drawing/rope_pin.h"

namespace game {

namespace {

// The rope's transform is placed at the start pin during preparation, so this is the straight-line
// length from that pin. A rope that is gone measures 0.
float DistanceToRope(const RopePack& pack, engine::Vector3 point) {
    const engine::Rope* rope = pack.rope.get();
    return rope == nullptr ? 0.0f : engine::Vector3::Distance(point, rope->transform()->position());
}

void ChangeLength(const RopePack& pack, float length) {
    if (engine::RopeCursor* cursor = pack.cursor.get()) cursor->ChangeLength(length);
}

// Erases at most one match and ignores a missing item. For pin lists this means that removing one
// of two ropes between the same pins takes away one entry and leaves the other.
template <class T>
void RemoveFirst(std::vector<T>& list, const T& item) {
    auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

} // namespace

void RopeConnectionController::PrepareRope(engine::RopeCollider* pinCollider,
                                           std::function<void(RopePack&)> onRopePrepared,
                                           RopeConfiguration* configuration) {
    // A configuration passed by the caller wins over the component's own.
    RopeConfiguration* used = configuration != nullptr ? configuration : Configuration.get();
    if (pinCollider == nullptr || used == nullptr) {
        engine::Debug::LogError(pinCollider == nullptr ? "PrepareRope needs a pin collider"
                                                       : "PrepareRope needs a rope configuration",
                                this);
        return;
    }
    // A rope still being drawn would be left behind unlisted.
    if (activeRopePack_) DestroyActiveRopePack();
    // The small sideways offset keeps the two ends apart, so the control points have a direction
    // to normalise: a pin at (2, 1, 0) puts the grab point at (2.1, 1, 0).
    if (engine::RopeCollider* grab = grabPoint.get())
        grab->transform()->SetPosition(pinCollider->transform()->position() + engine::Vector3{0.1f, 0.0f, 0.0f});
    SetGrabPointVisual(true);
    activeRopePack_ = used->GenerateRopePack(solver.get(), pinCollider);
    activeRopePack_->GrapPoint = grabPoint;
    // Remembered because regeneration and connecting must use the configuration the rope was built
    // from, which may not be the component's own.
    activeConfiguration_ = used;
    // Listeners get the rope before its blueprint has been generated, so it has no particles to
    // work with yet.
    OnRopeConnectedToPin1.Invoke(pinCollider, activeRopePack_->rope.get());
    // activeRopePack_ has to be set before this, since Generate compares its pack against it to
    // find out whether the rope was dropped.
    generation_ = StartRoutine(Generate(activeRopePack_, engine::Ref<RopeConfiguration>(used), std::move(onRopePrepared)));
}

// The pack is taken by value: the routine's own share keeps it alive over the waits, even if the
// controller lets go of it.
engine::Routine RopeConnectionController::Generate(PackPtr pack, engine::Ref<RopeConfiguration> configuration,
                                                   std::function<void(RopePack&)> onRopePrepared) {
    generationInProgress_ = true;
    if (RopeConfiguration* used = configuration.get()) co_await used->PrepareBluePrint(pack, grabPoint);
    generationInProgress_ = false;
    generation_ = {}; // ending now: nothing may stop it from inside
    // Dropped, or its pin or blueprint gone, while it was generated.
    if (pack != activeRopePack_ || pack->rope.get() == nullptr || pack->blueprint.get() == nullptr ||
        !pack->blueprint->generated()) {
        // If the active pack is a different one, a newer rope has taken its place and must be left
        // alone.
        if (pack == activeRopePack_) DestroyActiveRopePack();
        co_return;
    }
    // Set before the callback, so that the callback may already connect the rope;
    // ConnectActiveRopeTo refuses one that is not ready.
    lastRopeReady_ = true;
    if (onRopePrepared) onRopePrepared(*pack);
}

void RopeConnectionController::RegenerateWhenPoolUsedUp(RopePack& pack, engine::RopeCollider* end, bool pinAgain) {
    engine::Rope* rope = pack.rope.get();
    engine::RopeBlueprint* blueprint = pack.blueprint.get();
    // Falls back to the component's configuration when the one the rope was built from is gone.
    RopeConfiguration* configuration = activeConfiguration_.get() != nullptr ? activeConfiguration_.get() : Configuration.get();
    if (rope == nullptr || blueprint == nullptr || configuration == nullptr) return;
    // The rope still has spare particles while its active count is below the blueprint's total:
    // with a total of 76, it goes on at 75 and rebuilds at 76.
    if (rope->activeParticleCount() < blueprint->particleCount()) return;
    engine::Debug::Log("No particles left", this);
    engine::Debug::Log("Blue print " + std::to_string(blueprint->activeParticleCount()) +
                           " pooled particle amount : " + std::to_string(blueprint->pooledParticles),
                       this);
    blueprint->pooledParticles += 10;
    configuration->SetBlueprintControlPoints(rope, blueprint, end);
    // Generated within this call rather than over frames, because the new blueprint is handed to
    // the rope and its particle count read straight away.
    blueprint->GenerateImmediate();
    rope->SetBlueprint(blueprint);
    // UpdatePosition asks for new pins here, as the rebuilt rope would otherwise hang loose.
    // ConnectActiveRopeTo does not, because it sets the pins itself right after.
    if (pinAgain) RopeConfiguration::SetConstraints(rope, pack.StartCollider(), end, blueprint);
}

// Without a given length, the straight distance from the start pin is used. The grab point moves
// before the length changes because a rebuild takes its position as the rope's end.
void RopeConnectionController::UpdatePosition(engine::Vector3 position, std::optional<float> newLength) {
    if (!activeRopePack_) return;
    RopePack& pack = *activeRopePack_;
    const float length = newLength.value_or(DistanceToRope(pack, position));
    if (engine::RopeCollider* grab = grabPoint.get()) grab->transform()->SetPosition(position);
    ChangeLength(pack, length);
    RegenerateWhenPoolUsedUp(pack, grabPoint.get(), true);
}

void RopeConnectionController::ConnectActiveRopeTo(engine::RopeCollider* pinCollider, std::optional<float> newLength) {
    if (!activeRopePack_ || pinCollider == nullptr) return;
    // A share of its own keeps the pack alive to the end of this method, whatever the listeners
    // below do to activeRopePack_.
    PackPtr pack = activeRopePack_;
    if (!lastRopeReady_) {
        engine::Debug::LogWarning("The rope is not ready yet; it cannot be connected", this);
        return;
    }
    const float length = newLength.value_or(DistanceToRope(*pack, pinCollider->transform()->position()));
    ChangeLength(*pack, length);
    RegenerateWhenPoolUsedUp(*pack, pinCollider, false);
    engine::Rope* rope = pack->rope.get();
    engine::RopeBlueprint* blueprint = pack->blueprint.get();
    if (refreshControlPointsOnConnected)
        if (RopeConfiguration* configuration = activeConfiguration_.get())
            configuration->SetBlueprintControlPoints(rope, blueprint, pinCollider);
    // Replaces the pin at the grab point with one at the end pin.
    RopeConfiguration::SetConstraints(rope, pack->StartCollider(), pinCollider, blueprint);
    SetGrabPointVisual(false);

    pack->SetEndCollider(pinCollider);
    RopePin* startPin = pack->StartPin();
    RopePin* endPin = pack->EndPin();
    // The link is recorded on both sides, and only when both ends have a RopePin. DestroyRopePack
    // removes it again under the same condition.
    if (startPin != nullptr && endPin != nullptr) {
        startPin->OnConnected(endPin->PinID);
        endPin->OnConnected(startPin->PinID);
    }
    // The flag and both lists are updated before the callbacks, so listeners find the rope in
    // Ropes() and StableRopes(). ActiveRopePack() still returns this pack until they have
    // finished.
    lastRopeReady_ = false;
    ropes_.push_back(pack);
    stableRopes_.emplace_back(rope);
    OnRopeConnectedToBothColliders.Invoke(pack->StartCollider(), pinCollider, rope);
    OnRopeConnectedToBothPins.Invoke(startPin, endPin, rope);
    activeRopePack_.reset();
}

void RopeConnectionController::StopGeneration() {
    if (generation_) StopRoutine(generation_);
    generation_ = {};
    // A stopped routine never reaches the line that clears this flag. Left set, it would make
    // RopeController::StartRope refuse new ropes.
    generationInProgress_ = false;
}

void RopeConnectionController::DestroyActiveRopePack() {
    // The routine is stopped before the pack is destroyed, so it cannot resume and work on a dead
    // rope.
    StopGeneration();
    if (activeRopePack_) {
        activeRopePack_->Destroy();
        activeRopePack_.reset();
    }
    lastRopeReady_ = false;
}

// Pass false for removeFromList when the caller clears both lists itself, as DestroyAllRopes does.
// A null pack is ignored.
void RopeConnectionController::DestroyRopePack(const PackPtr& ropePack, bool removeFromList) {
    if (!ropePack) return;
    PackPtr pack = ropePack; // the caller's reference may be an entry of ropes_
    if (removeFromList) {
        RemoveFirst(ropes_, pack);
        // Done before Destroy, while the pack can still tell which rope to look for.
        RemoveFirst(stableRopes_, engine::Ref<engine::Rope>(pack->rope.get()));
    }
    pack->Destroy();
    RopePin* startPin = pack->StartPin();
    RopePin* endPin = pack->EndPin();
    if (startPin != nullptr && endPin != nullptr) {
        RemoveFirst(startPin->ConnectedPins, endPin->PinID);
        RemoveFirst(endPin->ConnectedPins, startPin->PinID);
    }
}

void RopeConnectionController::DestroyAllRopes() {
    // The rope being drawn is not in ropes_, so it needs its own call.
    DestroyActiveRopePack();
    const std::vector<PackPtr> connected = ropes_;
    for (const PackPtr& pack : connected) DestroyRopePack(pack, false);
    ropes_.clear();
    stableRopes_.clear();
}

void RopeConnectionController::TearAllRopes() {
    // Loops over a copy, so a tear listener that changes ropes_ does not disturb the iteration.
    for (const PackPtr& pack : std::vector<PackPtr>(ropes_)) {
        engine::Rope* rope = pack->rope.get();
        if (rope == nullptr || rope->elements().empty()) continue;
        // Tears at the first element, which is why ropes without elements are skipped. The
        // constraints are rebuilt afterwards to match the changed elements.
        rope->Tear(0);
        rope->RebuildConstraintsFromElements();
    }
}

void RopeConnectionController::EnableTearing(bool enabled) {
    for (const PackPtr& pack : ropes_) {
        engine::Rope* rope = pack->rope.get();
        if (rope == nullptr) continue;
        // An earlier listener is removed first, so enabling twice still leaves one per rope. Zero
        // stands for no listener.
        if (pack->tornListener != 0) {
            rope->RemoveTornListener(pack->tornListener);
            pack->tornListener = 0;
        }
        if (enabled) {
            // The listener holds a reference instead of a bare pointer, because the rope may tear
            // after this controller is gone.
            engine::Ref<RopeConnectionController> self(this);
            pack->tornListener = rope->AddTornListener([self](engine::Rope& torn, const engine::RopeTearInfo& info) {
                if (RopeConnectionController* controller = self.get()) controller->OnRopeTorn(torn, info);
            });
        }
        rope->tearingEnabled = enabled;
    }
}

void RopeConnectionController::OnRopeTorn(engine::Rope& rope, const engine::RopeTearInfo& tearInformation) {
    auto stable = std::find(stableRopes_.begin(), stableRopes_.end(), engine::Ref<engine::Rope>(&rope));
    // Membership in stableRopes_ marks a rope as not yet torn, so a second tear of the same rope
    // ends here unreported.
    if (stable == stableRopes_.end()) return;
    for (const PackPtr& pack : ropes_) {
        if (pack->rope.get() != &rope || pack->tornListener == 0) continue;
        rope.RemoveTornListener(pack->tornListener);
        pack->tornListener = 0;
    }
    // Erased before the callback, so a listener that asks AreRopesStable() sees this tear counted.
    // With two intact ropes left it still gets false; with this one the last, it gets true.
    stableRopes_.erase(stable);
    OnRopeThornCallback.Invoke(&rope, tearInformation);
    // Without tearOnce the rope may go on tearing, though no further tear is reported.
    if (tearOnce) rope.tearingEnabled = false;
}

void RopeConnectionController::SetGrabPointVisual(bool shown) {
    if (engine::SceneObject* visual = grabPointVisual.get()) visual->SetActive(shown);
}

void RopeConnectionController::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    DestroyAllRopes();
}

// Lists the authored settings; the state of the rope being drawn and the lists of connected ropes
// are run-time data.
void RopeConnectionController::Describe(engine::TypeBuilder<RopeConnectionController>& t) {
    t.Base<engine::Component>()
        .Field<&RopeConnectionController::solver>("solver")
        .Field<&RopeConnectionController::grabPoint>("grabPoint")
        .Field<&RopeConnectionController::grabPointVisual>("grabPointVisual")
        .Field<&RopeConnectionController::tearOnce>("tearOnce")
        .Field<&RopeConnectionController::refreshControlPointsOnConnected>("refreshControlPointsOnConnected")
        .Field<&RopeConnectionController::Configuration>("Configuration");
}

} // namespace game
