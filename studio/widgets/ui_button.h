/*
 * Holds the button's current state and the untinted colours needed to restore its images.
 */
#pragma once
// A button whose images tint with a colour while it is not interactable.

#include <unordered_map>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace velmor {

class UIButton : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> Images;
    engine::Color32 UnInteractableColor{255, 255, 255, 255};

    void SetInteractable(bool value);
    bool interactable() const { return interactable_; }

    static void Describe(engine::TypeBuilder<UIButton>& t);

protected:
    void Awake() override;

private:
    // Filled in Awake and keyed by image address; an image added to Images later has no entry and
    // is not tinted.
    std::unordered_map<const engine::Image*, engine::Color> defaultColors_;
    // Starts true to match images that are not yet tinted.
    bool interactable_ = true;
    engine::Ref<engine::Button> button_;
};

} // namespace velmor
