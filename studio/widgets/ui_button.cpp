/*
 * Switches a button and its images between their normal look and a tinted one. Awake records the
 * images' colours before it calls SetInteractable, which works out each tint from those records
 * and not from the current colour, so repeated switches do not darken the images further.
 */
#include "studio/widgets/ui_button.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace velmor {

void UIButton::Describe(engine::TypeBuilder<UIButton>& t) {
    t.Base<engine::Component>()
        .Field<&UIButton::Images>("Images")
        .Field<&UIButton::UnInteractableColor>("UnInteractableColor");
}

void UIButton::Awake() {
    for (const engine::Ref<engine::Image>& image : Images) {
        if (image) defaultColors_[image.get()] = image->color;
    }
    button_ = sceneObject()->GetComponent<engine::Button>();
    SetInteractable(button_ ? button_->interactable : true);
}

void UIButton::SetInteractable(bool value) {
    engine::Debug::Log("UI button " + sceneObject()->name() + " Int : " + (value ? "True" : "False"), this);
    // The flag starts true, so for a button that is already interactable the call from Awake ends
    // here.
    if (value == interactable_) return;
    interactable_ = value;
    const engine::Color tint = UnInteractableColor.ToColor();
    for (const engine::Ref<engine::Image>& image : Images) {
        if (!image) continue;
        const auto found = defaultColors_.find(image.get());
        if (found == defaultColors_.end()) continue;
        // A stored red of 0.8 with a tint red of 0.5 gives 0.4.
        image->color = value ? found->second : found->second * tint;
    }
    if (!button_) button_ = sceneObject()->GetComponent<engine::Button>();
    if (button_) button_->interactable = value;
}

} // namespace velmor
