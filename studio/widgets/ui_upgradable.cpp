/*
 * Shows an item's upgrade state on a button and passes clicks on to OnClick. Start hooks the click
 * and OnDestroy unhooks it. Refresh redraws the widget from the item and the coin count it is
 * given; it neither stores the coins nor watches the item, so it has to be called again after
 * either changes.
 */
#include "studio/widgets/ui_upgradable.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "studio/data/item_records.h"

namespace velmor {

namespace {

// The two overloads let Refresh pass scene objects and components alike; a null one is skipped, so
// parts of the widget may be left unset.
void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(engine::Component* component, bool shown) {
    if (component) component->sceneObject()->SetActive(shown);
}

} // namespace

void UIUpgradable::Describe(engine::TypeBuilder<UIUpgradable>& t) {
    t.Base<engine::Component>()
        .Field<&UIUpgradable::UpgradeableItem>("UpgradeableItem")
        .Field<&UIUpgradable::Cost>("Cost")
        .Field<&UIUpgradable::CoinIcon>("CoinIcon")
        .Field<&UIUpgradable::VideoIcon>("VideoIcon")
        .Field<&UIUpgradable::UpgradeIcon>("UpgradeIcon")
        .Field<&UIUpgradable::Button>("Button")
        .Field<&UIUpgradable::lvlText>("lvlText")
        .Field<&UIUpgradable::Finger>("Finger");
}

void UIUpgradable::Start() {
    if (Button) Button->onClick.AddListener(this, &UIUpgradable::OnButtonClick);
}

void UIUpgradable::OnDestroy(bool) {
    // The button may outlive this component.
    if (Button) Button->onClick.RemoveListener(this, &UIUpgradable::OnButtonClick);
}

void UIUpgradable::OnButtonClick() {
    if (OnClick) OnClick(*this);
}

void UIUpgradable::Refresh(int coins) {
    if (!UpgradeableItem) {
        engine::Debug::LogError("UIUpgradable has no upgradeable item", this);
        return;
    }
    if (UpgradeableItem->IsUpgradeable()) {
        const int cost = UpgradeableItem->GetCost();
        // Coins equal to the cost are enough: at a cost of 100, 100 coins show the price and 99
        // show the video icon.
        const bool shortOfCoins = coins < cost;
        SetShown(VideoIcon.get(), shortOfCoins);
        SetShown(Cost.get(), !shortOfCoins);
        SetShown(CoinIcon.get(), !shortOfCoins);
        // The button stays clickable when the coins fall short, since the video icon then stands
        // in for the price.
        if (Button) Button->interactable = true;
        if (UpgradeIcon) {
            SetShown(UpgradeIcon.get(), true);
            UpgradeIcon->SetSprite(UpgradeableItem->GetNextUpgradeIcon());
        }
        if (Cost) Cost->text = std::to_string(cost);
    } else {
        SetShown(VideoIcon.get(), false);
        SetShown(Cost.get(), true);
        SetShown(CoinIcon.get(), true);
        if (Button) Button->interactable = false;
        if (Cost) Cost->text = "MAX";
        SetShown(UpgradeIcon.get(), false);
        SetShown(Finger.get(), false);
    }
    // The index is shown one higher, so index 0 reads as level 1.
    if (lvlText) lvlText->text = std::to_string(UpgradeableItem->GetUpgradeIndex() + 1);
}

} // namespace velmor
