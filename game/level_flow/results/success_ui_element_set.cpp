/*
 * Registers the fields of one success panel layout with the type builder, and does nothing else.
 * The component has no logic of its own: its references are filled from outside and read by the
 * tasks that use the layout.
 */
#include "game/level_flow/results/success_ui_element_set.h"

namespace game {

// The members release themselves, so no cleanup is written. Being defined out of line, the
// destructor is compiled here once and not in every file that includes the header.
SuccessUIElementSet::~SuccessUIElementSet() = default;

// The compiler checks the member pointer but not the string beside it: renaming a member breaks
// the build here, while a mistyped string still compiles. A new member needs its own entry in this
// chain to be known to the builder.
void SuccessUIElementSet::Describe(engine::TypeBuilder<SuccessUIElementSet>& t) {
    using S = SuccessUIElementSet;
    // Each Has flag is registered separately from its panel reference, and nothing here ties the
    // two together. A flag starts false and a reference starts empty, so code that reads a layout
    // must check the reference itself before using it.
    t.Base<engine::Component>()
        .Field<&S::DynamicUIObjects>("DynamicUIObjects")
        .Field<&S::RewardedCoinText>("RewardedCoinText")
        .Field<&S::NextLevelButton>("NextLevelButton")
        .Field<&S::ActiveTripleCoinButton>("ActiveTripleCoinButton")
        .Field<&S::ActiveTripleCoinText>("ActiveTripleCoinText")
        .Field<&S::StarsParent>("StarsParent")
        .Field<&S::RealStarsParent>("RealStarsParent")
        .Field<&S::HasEquipmentUnlockedPanel>("HasEquipmentUnlockedPanel")
        .Field<&S::EquipmentUnlockedPanel>("EquipmentUnlockedPanel")
        .Field<&S::EUnlock_Button>("EUnlock_Button")
        .Field<&S::EUnlock_RVPart>("EUnlock_RVPart")
        .Field<&S::EUnlock_FreePart>("EUnlock_FreePart")
        .Field<&S::EUnlock_UseButton>("EUnlock_UseButton")
        .Field<&S::EUnlock_TripleCoinButton>("EUnlock_TripleCoinButton")
        .Field<&S::EUnlock_TripleCoinText>("EUnlock_TripleCoinText")
        .Field<&S::EUnlock_Text>("EUnlock_Text")
        .Field<&S::EUnlock_Icons>("EUnlock_Icons")
        .Field<&S::EUnlock_WhiteIcons>("EUnlock_WhiteIcons")
        .Field<&S::ItemIconCVK>("ItemIconCVK")
        .Field<&S::ItemWhiteIconCVK>("ItemWhiteIconCVK")
        .Field<&S::HasEquipmentProgressPanel>("HasEquipmentProgressPanel")
        .Field<&S::EquipmentProgressPanel>("EquipmentProgressPanel")
        .Field<&S::EProgress_TripleCoinButton>("EProgress_TripleCoinButton")
        .Field<&S::EProgress_TripleCoinText>("EProgress_TripleCoinText")
        .Field<&S::EProgress_Icons>("EProgress_Icons")
        .Field<&S::EProgress_WhiteIcons>("EProgress_WhiteIcons")
        .Field<&S::EProgress_Progressor>("EProgress_Progressor")
        .Field<&S::HasMapStagePanel>("HasMapStagePanel")
        .Field<&S::MapStagePanel>("MapStagePanel")
        .Field<&S::MUnlock_Button>("MUnlock_Button")
        .Field<&S::MProgress_TripleCoinButton>("MProgress_TripleCoinButton")
        .Field<&S::MProgress_TripleCoinText>("MProgress_TripleCoinText")
        .Field<&S::MUnlocked_TripleCoinButton>("MUnlocked_TripleCoinButton")
        .Field<&S::MUnlocked_TripleCoinText>("MUnlocked_TripleCoinText")
        .Field<&S::MProgress_RightIcon>("MProgress_RightIcon")
        .Field<&S::MProgress_LeftIcon>("MProgress_LeftIcon")
        .Field<&S::MapLevelTexts>("MapLevelTexts")
        .Field<&S::MProgress_Progressor>("MProgress_Progressor");
}

} // namespace game
