#pragma once
// A text showing how many of one item the player holds (the coins of a
// HUD): shown when the application is prepared (a late listener at once)
// and after every change of that item.
//
//   {"type": "DefaultPlayerItemCountTextDisplay", "fields": {"_key": "inventory/items/Coin", "_text": {"ref": 12}}}

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/ui/text_label.h"
#include "framework/actors/flow/application_listener.h"
#include "game/meta/inventory/items/item_key_provider.h"

namespace game {

class DefaultPlayerItemCountTextDisplay : public kestrun::ZidazizApplicationBehaviour {
public:
    engine::Ref<ItemKeyProvider> key;
    engine::Ref<engine::TextLabel> text;

    void OnApplicationPrepare(bool wasPrepared) override;
    // Shows the item's count now.
    void Refresh();

    static void Describe(engine::TypeBuilder<DefaultPlayerItemCountTextDisplay>& t);

protected:
    void OnValidDestroy() override;

private:
    // The count passed in is the one Refresh reads.
    void OnCountChanged(int) { Refresh(); }

    bool registered_ = false;
};

} // namespace game
