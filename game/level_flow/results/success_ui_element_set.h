#pragma once
// One layout of the success panel: the panel holds up to three (a default
// set and two alternatives), each shown or hidden as a whole, and the
// result tasks fill the one chosen for the level:
//
//   SuccessUIElementSet* set = usedSet.Value().get();
//   set->RewardedCoinText->text = "40";
//   set->NextLevelButton->onClick.AddListener(this, &SetBottomButtons::OnNextButton);
//
// Only references, no behaviour: the equipment, progress and map-stage
// panels are filled by the unlock checks of the world map and the store;
// the result tasks use the fields up to RealStarsParent.

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "framework/variables/key_families/engine_keys.h"
#include "studio/widgets/progressor.h"

namespace game {

class SuccessUIElementSet : public engine::Component {
public:
    using Images = std::vector<engine::Ref<engine::Image>>;

    // Trigger "EquipmentUnlocked" highlights an unlock.
    engine::Ref<engine::Animator> DynamicUIObjects;
    engine::Ref<engine::TextLabel> RewardedCoinText;
    engine::Ref<engine::Button> NextLevelButton;
    // Carries the coin-fly widget.
    engine::Ref<engine::Button> ActiveTripleCoinButton;
    engine::Ref<engine::TextLabel> ActiveTripleCoinText;
    engine::Ref<engine::SceneObject> StarsParent;
    // One child per star, in star order.
    engine::Ref<engine::SceneObject> RealStarsParent;

    bool HasEquipmentUnlockedPanel = false;
    engine::Ref<engine::SceneObject> EquipmentUnlockedPanel;
    engine::Ref<engine::Button> EUnlock_Button;
    engine::Ref<engine::SceneObject> EUnlock_RVPart;
    engine::Ref<engine::SceneObject> EUnlock_FreePart;
    engine::Ref<engine::Button> EUnlock_UseButton;
    engine::Ref<engine::Button> EUnlock_TripleCoinButton;
    engine::Ref<engine::TextLabel> EUnlock_TripleCoinText;
    engine::Ref<engine::TextLabel> EUnlock_Text;
    Images EUnlock_Icons;
    Images EUnlock_WhiteIcons;
    engine::Ref<kestrun::SpriteCVK> ItemIconCVK;
    engine::Ref<kestrun::SpriteCVK> ItemWhiteIconCVK;

    bool HasEquipmentProgressPanel = false;
    engine::Ref<engine::SceneObject> EquipmentProgressPanel;
    engine::Ref<engine::Button> EProgress_TripleCoinButton;
    engine::Ref<engine::TextLabel> EProgress_TripleCoinText;
    Images EProgress_Icons;
    Images EProgress_WhiteIcons;
    engine::Ref<velmor::Progressor> EProgress_Progressor;

    bool HasMapStagePanel = false;
    engine::Ref<engine::SceneObject> MapStagePanel;
    engine::Ref<engine::Button> MUnlock_Button;
    engine::Ref<engine::Button> MProgress_TripleCoinButton;
    engine::Ref<engine::TextLabel> MProgress_TripleCoinText;
    engine::Ref<engine::Button> MUnlocked_TripleCoinButton;
    engine::Ref<engine::TextLabel> MUnlocked_TripleCoinText;
    engine::Ref<engine::Image> MProgress_RightIcon;
    engine::Ref<engine::Image> MProgress_LeftIcon;
    std::vector<engine::Ref<engine::TextLabel>> MapLevelTexts;
    engine::Ref<velmor::Progressor> MProgress_Progressor;

    ~SuccessUIElementSet() override;

    static void Describe(engine::TypeBuilder<SuccessUIElementSet>& t);
};

} // namespace game
