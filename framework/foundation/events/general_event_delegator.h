/*
 * Links a party to its delegation asset in both directions. Calls go out through
 * GeneralEventDelegatorAsset, which hands the party itself to the asset; notifications come back
 * through the IEventDelegator overrides, each of which invokes one multicast action. The asset has
 * to be set before the first call, as without one a call only logs an error.
 */
#pragma once
// A ready-made party: turns the three notifications of a delegation into
// events. Its owner subscribes to onDelegationBegin, does its work and
// reports with UpdateDelegation(true).

#include <memory>
#include <type_traits>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/event_delegation_container.h"

namespace kestrun {

namespace detail {
void LogDelegatorWithoutAsset();
} // namespace detail

// Left undefined, so only the two specialisations below, with no arguments or with two, can be
// instantiated.
template <class... Ts>
class GeneralEventDelegator;

// What both forms do with their asset: register, unregister and report
// themselves. Self is the party, Asset its delegation asset.
template <class Self, class Asset>
class GeneralEventDelegatorAsset {
public:
    // No flag remembers the registration, unlike in EventSignalListener: each call is forwarded,
    // and a repeated one is the asset's to handle.
    void Register() {
        if (Asset* asset = Checked()) asset->Register(self());
    }
    void Unregister() {
        if (Asset* asset = Checked()) asset->Unregister(self());
    }
    void UpdateDelegation(bool value) {
        if (Asset* asset = Checked()) asset->UpdateDelegation(self(), value);
    }

    Asset* asset() const { return eventDelegation_.get(); }
    // Changes the reference only. A registered party has to call Unregister first, because
    // afterwards Unregister goes to the new asset and the old one is not told.
    void SetAsset(Asset* asset) { eventDelegation_ = asset; }

    static void Describe(engine::TypeBuilder<GeneralEventDelegatorAsset>& t) {
        t.template Field<&GeneralEventDelegatorAsset::eventDelegation_>("_eventDelegation");
    }

protected:
    GeneralEventDelegatorAsset() = default;
    explicit GeneralEventDelegatorAsset(Asset* asset) : eventDelegation_(asset) {}
    // A copy keeps the authored asset, not the registration.
    GeneralEventDelegatorAsset(const GeneralEventDelegatorAsset&) = default;
    // This also deletes the implicit assignment of both derived forms, so a party cannot change
    // its asset by being assigned.
    GeneralEventDelegatorAsset& operator=(const GeneralEventDelegatorAsset&) = delete;

private:
    // The cast holds only while Self derives from this very instantiation, which is why each form
    // passes itself as the first argument. It also adjusts the pointer, since IEventDelegator is
    // the first base and this one the second.
    Self* self() { return static_cast<Self*>(this); }
    // The one gate to the asset: an empty reference is logged and gives null, which the callers
    // above take as a reason to do nothing.
    Asset* Checked() const {
        if (Asset* asset = eventDelegation_.get()) return asset;
        detail::LogDelegatorWithoutAsset();
        return nullptr;
    }

    engine::Ref<Asset> eventDelegation_;
};

template <>
class GeneralEventDelegator<> : public IEventDelegator<>,
                                public GeneralEventDelegatorAsset<GeneralEventDelegator<>, EventDelegationContainer<>> {
    using AssetCalls = GeneralEventDelegatorAsset<GeneralEventDelegator<>, EventDelegationContainer<>>;

public:
    MulticastAction<> onDelegationBegin;
    MulticastAction<> onDelegationCompleted;
    MulticastAction<> onDelegationCancelled;

    GeneralEventDelegator() = default;
    explicit GeneralEventDelegator(EventDelegationContainer<>* asset) : AssetCalls(asset) {}
    // Only the asset part is copied. The three action lists start empty, so subscribers of the
    // original are not called by the copy.
    GeneralEventDelegator(const GeneralEventDelegator& other) : IEventDelegator<>(), AssetCalls(other) {}

    void OnDelegationBegin() override { onDelegationBegin.Invoke(); }
    void OnDelegationCompleted() override { onDelegationCompleted.Invoke(); }
    void OnDelegationCancelled() override { onDelegationCancelled.Invoke(); }

    static void Describe(engine::TypeBuilder<GeneralEventDelegator>& t) { t.Base<AssetCalls>(); }
};

// T2 is the typed asset, an EventDelegationContainer<T1>.
template <class T1, class T2>
class GeneralEventDelegator<T1, T2> : public IEventDelegator<T1>,
                                      public GeneralEventDelegatorAsset<GeneralEventDelegator<T1, T2>, T2> {
    // Catches a T2 of another payload type here rather than deep inside the asset calls.
    static_assert(std::is_base_of_v<EventDelegationContainer<T1>, T2>);
    using AssetCalls = GeneralEventDelegatorAsset<GeneralEventDelegator<T1, T2>, T2>;

public:
    MulticastAction<T1> onDelegationBegin;
    MulticastAction<T1> onDelegationCompleted;
    MulticastAction<T1> onDelegationCancelled;

    GeneralEventDelegator() = default;
    explicit GeneralEventDelegator(T2* asset) : AssetCalls(asset) {}
    // As in the plain form, the copy starts without subscribers.
    GeneralEventDelegator(const GeneralEventDelegator& other) : IEventDelegator<T1>(), AssetCalls(other) {}

    // The events carry the holder's value as it reads when they fire.
    void OnDelegationBegin(const std::shared_ptr<ArgVar<T1>>& arg) override { onDelegationBegin.Invoke(arg->value); }
    // The holder must not be null, as it is read at once. If it holds 3 at the beginning and 5 on
    // completion, subscribers get 3 and then 5.
    void OnDelegationCompleted(const std::shared_ptr<ArgVar<T1>>& arg) override {
        onDelegationCompleted.Invoke(arg->value);
    }
    void OnDelegationCancelled(const std::shared_ptr<ArgVar<T1>>& arg) override {
        onDelegationCancelled.Invoke(arg->value);
    }

    static void Describe(engine::TypeBuilder<GeneralEventDelegator>& t) { t.template Base<AssetCalls>(); }
};

} // namespace kestrun
