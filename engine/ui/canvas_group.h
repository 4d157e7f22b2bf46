#pragma once
// Settings shared by a UI element and everything under it: a fade, and
// whether the group takes input. Headless runs read them back; nothing is
// drawn or hit-tested yet.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The opacity multiplier of the group, kept in [0, 1].
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }

    static void Describe(TypeBuilder<CanvasGroup>& t) {
        t.Base<Component>()
            .Field<&CanvasGroup::alpha_>("alpha")
            .Field<&CanvasGroup::interactable>("interactable")
            .Field<&CanvasGroup::blocksRaycasts>("blocksRaycasts")
            .Field<&CanvasGroup::ignoreParentGroups>("ignoreParentGroups");
    }

private:
    float alpha_ = 1.0f;
};

} // namespace engine
