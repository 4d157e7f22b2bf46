#pragma once
// Application-phase glue:
//
//   StateSAB                 at application prepare: enters _monoState with no main
//   WaitForBooleansDelegate  a party of the prepare delegation that holds it until
//                            every listed global bool is true
//
//   {"type": "WaitForBooleansDelegate", "fields": {
//     "_variableFields": [{"Key": "startup/keys/ConsentGiven", "Options": 4}],
//     "_applicationPrepare": "flow/delegations/ApplicationPrepare"}}
//
// WaitForBooleansDelegate joins the delegation only when a bool is false at
// injection, so with an empty list or all true the prepare step never
// waits for it. It leaves the bools and the delegation when destroyed.

#include <memory>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/actors/flow/application_listener.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_delegation_container.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

class StateSAB : public kestrun::ZidazizApplicationBehaviour {
public:
    engine::Ref<kestrun::MonoStateComponent> monoState_;

    void OnApplicationPrepare(bool wasPrepared) override;

    static void Describe(engine::TypeBuilder<StateSAB>& t);
};

class WaitForBooleansDelegate : public kestrun::ZidazizApplicationBehaviour, public kestrun::IEventDelegator<> {
public:
    std::vector<kestrun::VarField<kestrun::boolCVK>> _variableFields;
    engine::Ref<kestrun::EventDelegationContainer<>> _applicationPrepare;
    bool _allTrue = false;

    void OnApplicationInjected(bool wasInjected) override;

    void OnDelegationBegin() override;
    void OnDelegationCompleted() override;
    void OnDelegationCancelled() override {}

    bool IsRegistered() const { return registered_; }

    static void Describe(engine::TypeBuilder<WaitForBooleansDelegate>& t);

protected:
    void OnValidDestroy() override;

private:
    void OnBooleanChanged(bool value);
    bool AllTrue();
    void Unsubscribe();
    void Unregister();

    std::vector<std::shared_ptr<kestrun::IVariable<bool>>> subscribed_;
    engine::Ref<kestrun::EventDelegationContainer<>> registeredWith_;
    bool registered_ = false;
};

} // namespace game
