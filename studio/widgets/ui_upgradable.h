#pragma once
// The upgrade button of an upgradeable item: shows the next cost (or the
// video icon when the coins fall short), "MAX" when fully upgraded, and the
// reached level.

#include <functional>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/core/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "studio/data/item_records.h"

namespace velmor {

class UIUpgradable : public engine::Component {
public:
    engine::Ref<UpgradeableItemData> UpgradeableItem;
    engine::Ref<engine::TextLabel> Cost;
    engine::Ref<engine::SceneObject> CoinIcon;
    engine::Ref<engine::SceneObject> VideoIcon;
    engine::Ref<engine::Image> UpgradeIcon;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::TextLabel> lvlText;
    engine::Ref<engine::SceneObject> Finger;
    std::function<void(UIUpgradable&)> OnClick;

    void Refresh(int coins);
    void OnButtonClick();

    static void Describe(engine::TypeBuilder<UIUpgradable>& t);

protected:
    void Start() override;
    void OnDestroy(bool applicationQuitting) override;
};

} // namespace velmor
