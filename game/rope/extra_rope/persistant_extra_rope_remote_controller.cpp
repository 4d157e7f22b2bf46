/*
 * Subscribes ResetExtraRope to the reset signal when the application is prepared and removes it on
 * destruction; each raise zeroes the stored amount if the switch is on.
 */
#include "game/rope/extra_rope/persistant_extra_rope_remote_controller.h"

namespace game {

using kestrun::Action;

// Replayed to a late listener too; the handler is subscribed once.
void PersistantExtraRopeRemoteController::OnApplicationPrepare(bool wasPrepared) {
    ZidazizApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    ExtraRopeAmountCVK.Get(nullptr);
    ResetExtraRopeEachLevelCVK.Get(nullptr);
    // With no signal set, subscribed_ stays empty, so a later prepare call tries again.
    if (subscribed_ || !ResetEventSignal) return;
    ResetEventSignal->Register(Action<>(this, &PersistantExtraRopeRemoteController::ResetExtraRope));
    subscribed_ = ResetEventSignal;
}

void PersistantExtraRopeRemoteController::ResetExtraRope() {
    if (ResetExtraRopeEachLevelCVK.Value()) ExtraRopeAmountCVK.SetValue(0.0f);
}

void PersistantExtraRopeRemoteController::OnValidDestroy() {
    ZidazizApplicationBehaviour::OnValidDestroy();
    // Unregisters from the remembered signal with a newly built Action, so removal relies on the
    // same object and method being named here as at registration.
    if (auto* signal = subscribed_.get()) signal->Unregister(Action<>(this, &PersistantExtraRopeRemoteController::ResetExtraRope));
    subscribed_ = nullptr;
}

void PersistantExtraRopeRemoteController::Describe(engine::TypeBuilder<PersistantExtraRopeRemoteController>& t) {
    using S = PersistantExtraRopeRemoteController;
    t.Base<kestrun::ZidazizApplicationBehaviour>()
        .Field<&S::ExtraRopeAmountCVK>("ExtraRopeAmountCVK")
        .Field<&S::ResetExtraRopeEachLevelCVK>("ResetExtraRopeEachLevelCVK")
        .Field<&S::ResetEventSignal>("ResetEventSignal");
}

} // namespace game
