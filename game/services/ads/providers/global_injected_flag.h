#pragma once
// The application-injected flag an injection singleton reads, authored as a
// global bool field:
//
//   "_isApplicationInjected": {"$type": "GlobalInjectedFlag",
//     "Flag": {"Key": "flow/keys/IsApplicationInjected", "Options": "Global", "BlackboardKey": "flow/boards/Main"}}
//
// Unavailable while the flag's global blackboard is not registered.

#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/services/injection_persistent_singleton.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

class GlobalInjectedFlag final : public kestrun::IApplicationInjectedFlag {
public:
    kestrun::VarField<kestrun::boolCVK> Flag;

    bool IsAvailable() const override;
    bool Value() const override;

    static void Describe(engine::TypeBuilder<GlobalInjectedFlag>& t);
};

} // namespace game
