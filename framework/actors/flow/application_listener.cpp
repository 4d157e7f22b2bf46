#include "framework/actors/flow/application_listener.h"

#include "framework/actors/flow/application_listener_controller.h"

namespace kestrun {

void ZidazizApplicationBehaviour::Configure(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool) {
    soPool_ = soPool;
    goPool_ = goPool;
}

void ZidazizApplicationBehaviour::Start() {
    ZidazizApplicationBehaviourController::Register(this);
    OnStart();
}

void ZidazizApplicationBehaviour::OnApplicationQuit() { applicationQuitting_ = true; }

void ZidazizApplicationBehaviour::OnDestroy(bool applicationQuitting) {
    ZidazizApplicationBehaviourController::Unregister(this);
    if (applicationQuitting_ || applicationQuitting) return;
    OnValidDestroy();
}

void ZidazizApplicationBehaviour::Describe(engine::TypeBuilder<ZidazizApplicationBehaviour>& t) {
    t.Base<engine::Component>();
}

} // namespace kestrun
