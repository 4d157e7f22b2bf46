#pragma once
// Small key assets used for their identity only, and the keeper interfaces
// that take them (nothing implements those yet).

#include <string>

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/event_signal.h"

namespace kestrun {

template <class... Ts>
class EventDelegation;

// An authored identity for an event.
class MonoEventKey : public engine::DataAsset {
public:
    const std::string& ID() const { return id_; }
    void SetID(std::string id) { id_ = std::move(id); }

    static void Describe(engine::TypeBuilder<MonoEventKey>& t) {
        t.Base<engine::DataAsset>().Field<&MonoEventKey::id_>("_id");
    }

private:
    std::string id_;
};

class BaseBehaviourEventKey : public engine::DataAsset {
public:
    static void Describe(engine::TypeBuilder<BaseBehaviourEventKey>& t) { t.Base<engine::DataAsset>(); }

protected:
    BaseBehaviourEventKey() = default;
};

template <class... Ts>
class BehaviourEventKey;

template <>
class BehaviourEventKey<> : public BaseBehaviourEventKey {
public:
    static void Describe(engine::TypeBuilder<BehaviourEventKey>& t) { t.Base<BaseBehaviourEventKey>(); }
};

// Abstract: a key of payload T is made through a class that names T.
template <class T>
class BehaviourEventKey<T> : public BaseBehaviourEventKey {
protected:
    BehaviourEventKey() = default;
};

template <class... Ts>
class IBehaviourEventSignalKeeper;

template <>
class IBehaviourEventSignalKeeper<> {
public:
    virtual ~IBehaviourEventSignalKeeper() = default;
    virtual EventSignal<>* GetEventSignal(BehaviourEventKey<>* key) = 0;
};

template <class T>
class IBehaviourEventSignalKeeper<T> {
public:
    virtual ~IBehaviourEventSignalKeeper() = default;
    virtual EventSignal<T>* GetEventSignal(BehaviourEventKey<T>* key) = 0;
};

template <class T>
class IBehaviourEventDelegationKeeper {
public:
    virtual ~IBehaviourEventDelegationKeeper() = default;
    virtual EventDelegation<T>* GetEventDelegation(BehaviourEventKey<T>* key) = 0;
};

} // namespace kestrun
