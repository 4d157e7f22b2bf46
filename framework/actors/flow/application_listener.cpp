#include "framework/actors/flow/application_listener.h"

#include "framework/actors/flow/application_listener_controller.h"

namespace kestrun {

void ZidazizApplicationBehaviour::Configure(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool) {
    StorePools(soPool, goPool);
}

void ZidazizApplicationBehaviour::JoinController() { ZidazizApplicationBehaviourController::Register(this); }

void ZidazizApplicationBehaviour::LeaveController() { ZidazizApplicationBehaviourController::Unregister(this); }

void ZidazizApplicationBehaviour::Describe(engine::TypeBuilder<ZidazizApplicationBehaviour>& t) {
    t.Base<engine::Component>();
}

} // namespace kestrun
