#pragma once
// The application-phase listener of the start-up flow. The flow's
// controller calls these; the flag tells a catch-up replay from a live call.

namespace kestrun {

class IScriptableObjectPool;
class ISceneObjectPoolKeeper;

class IZidazizApplicationBehaviour {
public:
    virtual ~IZidazizApplicationBehaviour() = default;
    virtual void Configure(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool) = 0;
    virtual void OnApplicationFirstTimeRun() = 0;
    virtual void OnApplicationInjected(bool wasInjected) = 0;
    virtual void OnApplicationPrepare(bool wasPrepared) = 0;
};

} // namespace kestrun
