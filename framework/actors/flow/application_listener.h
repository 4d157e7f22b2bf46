#pragma once
// The base component of an application-phase listener. It joins the
// controller's set at its first frame and leaves it when destroyed; the
// controller hands it the global pools (Configure) before every phase.
//
//   class BannerSAB : public ZidazizApplicationBehaviour {
//       void OnApplicationPrepare(bool wasPrepared) override { ShowBanner(); }
//   };
//
// A phase that passed before the listener joined arrives at once with the
// flag true; first-time run is never replayed. OnValidDestroy is skipped
// at application quit, when the objects it would touch are being torn down.

#include "engine/core/types/type_builder.h"
#include "framework/actors/flow/phase_listener_component.h"
#include "framework/foundation/base/application_behaviour_interface.h"

namespace kestrun {

class ZidazizApplicationBehaviour : public PhaseListenerComponent, public IZidazizApplicationBehaviour {
public:
    void Configure(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool) override;
    void OnApplicationFirstTimeRun() override {}
    void OnApplicationInjected(bool wasInjected) override { (void)wasInjected; }
    void OnApplicationPrepare(bool wasPrepared) override { (void)wasPrepared; }

    static void Describe(engine::TypeBuilder<ZidazizApplicationBehaviour>& t);

protected:
    void JoinController() override;
    void LeaveController() override;
};

} // namespace kestrun
