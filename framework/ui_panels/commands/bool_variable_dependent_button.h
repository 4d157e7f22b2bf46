#pragma once
// A button that is interactable only while a bool variable is true; its
// images darken (colour times the multiplier, alpha kept) while it is not.
// Set up when the application is prepared.

#include <vector>

#include "engine/core/containers/ordered_map.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/actors/flow/application_listener.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class BoolVariableDependentButton : public ZidazizApplicationBehaviour {
public:
    VarField<boolCVK, bool> boolVariableData;
    bool changeColorOnDisable = false;
    std::vector<engine::Ref<engine::Image>> images;
    float disabledColorMultiplier = 0.8f;

    void OnApplicationPrepare(bool wasPrepared) override;
    void OnVariableChanged(bool value);
    engine::Button* button() const { return button_.get(); }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<BoolVariableDependentButton>& t);

private:
    void Unsubscribe();

    // One entry per image, however often it is listed.
    engine::OrderedMap<const engine::Image*, engine::Color> defaultColors;
    engine::Ref<engine::Button> button_;
    bool subscribed_ = false;
};

} // namespace kestrun
