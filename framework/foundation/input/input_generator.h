#pragma once
// The base of the ready-made input sources gameplay reads each frame: an
// on/off switch and a registry by key asset, so that a consumer finds the
// one generator for a key.
//
//   auto* stick = InputGenerator::FindInputGenerator(moveKey);   // throws when none
//
// A generator registers at creation under its key; a second one under the
// same key fails with engine::DuplicateKeyError (logged by the frame loop)
// and stays unregistered, and destroying it leaves the first registered.
// Changing InputKey does not move the registration.

#include "engine/core/objects/component.h"
#include "engine/core/types/inspector_event.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/input/input_key.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

class InputGenerator : public engine::Component {
public:
    static constexpr const char* kSetActiveLog = "ON SET INPUT IS ACTIVE";
    static constexpr const char* kSetInactiveLog = "ON SET INPUT IS ACTIVE = FALSE";
    static constexpr const char* kSetActiveTrueLog = "ON SET INPUT IS ACTIVE = TRUE";

    // The generator registered under key; engine::KeyNotFoundError when none.
    static InputGenerator* FindInputGenerator(const InputKey* key);
    static void ResetRegistry();

    bool IsActive() const { return isActive; }
    // Only raises the switch events: a generator keeps working while off.
    void SetIsActive(bool active);

    InputKey* GetInputKey() const { return inputKey.get(); }
    void SetInputKey(InputKey* key);

    virtual bool HasInput() const = 0;
    virtual void OnInputDeactivate() { OnDeactivateInput.Invoke(); }
    virtual void OnInputActivate() { OnActivateInput.Invoke(); }

    MulticastAction<InputKey*, InputKey*> onInputKeyChanged;
    engine::InspectorEvent<> OnActivateInput;
    engine::InspectorEvent<> OnDeactivateInput;

    static void Describe(engine::TypeBuilder<InputGenerator>& t) {
        t.Base<engine::Component>()
            .Field<&InputGenerator::isActive>("isActive", engine::FieldAccess::Protected)
            .Field<&InputGenerator::inputKey>("inputKey", engine::FieldAccess::Protected)
            .Field<&InputGenerator::OnActivateInput>("OnActivateInput")
            .Field<&InputGenerator::OnDeactivateInput>("OnDeactivateInput");
    }

protected:
    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;

    bool isActive = true;
    engine::Ref<InputKey> inputKey;

private:
    int registeredKeyId_ = 0;
};

} // namespace kestrun
