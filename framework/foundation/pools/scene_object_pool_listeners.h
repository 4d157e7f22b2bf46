#pragma once
// Components on a pooled object that want to hear about its pool steps.
// The pool looks them up on the object at every step, in component order,
// and calls them synchronously: a listener may retrieve or return again.

namespace kestrun {

class ISceneObjectPoolInstantiateListener {
public:
    virtual ~ISceneObjectPoolInstantiateListener() = default;
    virtual void OnInstantiatedBySceneObjectPool() = 0;
};

class ISceneObjectPoolRegisterListener {
public:
    virtual ~ISceneObjectPoolRegisterListener() = default;
    virtual void OnRegisteredToSceneObjectPool(bool startsActive) = 0;
};

class ISceneObjectPoolRetrieveListener {
public:
    virtual ~ISceneObjectPoolRetrieveListener() = default;
    virtual void OnRetrievedFromSceneObjectPool() = 0;
};

class ISceneObjectPoolReturnedListener {
public:
    virtual ~ISceneObjectPoolReturnedListener() = default;
    virtual void OnReturnedToSceneObjectPool() = 0;
};

class ISceneObjectPoolUnregisterListener {
public:
    virtual ~ISceneObjectPoolUnregisterListener() = default;
    virtual void OnUnregisterFromSceneObjectPool() = 0;
};

} // namespace kestrun
