/*
 * Runs a sweep while a state is active and passes its unique hits on to onHit. OnFirstEnable must
 * have made the sweep before EnterIfNot does anything; entering then subscribes, starts the runner
 * and hooks AttackUpdate to the update source, and ExitIfNot undoes these.
 */
#include "framework/detection/sweeps/frame_detection_worker.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/fields/relations/relation_object.h"

namespace kestrun {

// The sweep and the listener hold actions bound to this object, so they are detached before it
// goes.
FrameDetectionWorker::~FrameDetectionWorker() { ExitIfNot(); }

// Takes effect at the next OnFirstEnable; a sweep already made stays in use.
void FrameDetectionWorker::SetFactory(FrameDetectionFactory* factory) { frameDetectionFactory_ = factory; }

void FrameDetectionWorker::OnFirstEnable() {
    if (!frameDetectionFactory_) {
        engine::Debug::LogError("FrameDetectionWorker: no frame detection factory to make the sweep");
        return;
    }
    frameHitDetection_ = frameDetectionFactory_->Create();
    if (frameHitDetection_) frameHitDetection_->Initialize();
}

void FrameDetectionWorker::EnterIfNot(IUpdateBehaviour* updateBehaviour, IVariableBlackboard* variableBlackboard,
                                      IActor* actor) {
    if (isRunning_ || frameHitDetection_ == nullptr) return;
    detectionPoint_.Get(variableBlackboard);
    // The cast gives null for an actor that is not an IRelationObject.
    frameHitDetection_->UpdateParameters(variableBlackboard, dynamic_cast<IRelationObject*>(actor));
    // Subscribed before the first pass below, so hits from that pass reach onHit.
    frameHitDetection_->SubscribeOnUniqueMainHit({this, &FrameDetectionWorker::RelayHit});
    const engine::Transform* point = detectionPoint_.Value().get();
    detectionRunner_.TryStart(frameHitDetection_.get(), point != nullptr ? point->position() : engine::Vector3{});
    AttackUpdate();
    updateListener_.onInvoked = Action<>(this, &FrameDetectionWorker::AttackUpdate);
    if (updateBehaviour != nullptr) updateListener_.RegisterTry(updateBehaviour);
    isRunning_ = true;
}

void FrameDetectionWorker::AttackUpdate() {
    const engine::Transform* point = detectionPoint_.Value().get();
    // No point means no sample for this update; the run itself goes on.
    if (point == nullptr) return;
    detectionRunner_.TryUpdate(point->position(), point->rotation());
}

void FrameDetectionWorker::ExitIfNot() {
    if (!isRunning_) return;
    if (frameHitDetection_) frameHitDetection_->UnsubscribeOnUniqueMainHit({this, &FrameDetectionWorker::RelayHit});
    updateListener_.UnregisterTry();
    detectionRunner_.TryStop();
    isRunning_ = false;
}

void FrameDetectionWorker::Describe(engine::TypeBuilder<FrameDetectionWorker>& t) {
    using engine::FieldAccess;
    t.Field<&FrameDetectionWorker::detectionPoint_>("_detectionPoint", FieldAccess::Private)
        .Field<&FrameDetectionWorker::frameDetectionFactory_>("_frameDetectionFactory", FieldAccess::Private);
}

} // namespace kestrun
