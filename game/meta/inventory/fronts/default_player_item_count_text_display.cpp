/*
 * Keeps a label equal to the player's count of one item. Preparation shows the count and registers
 * a per-item callback with DefaultPlayerInventory; each change of that item then leads back to
 * Refresh, which reads the count again. Destruction removes the callback.
 */
#include "game/meta/inventory/fronts/default_player_item_count_text_display.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "game/meta/inventory/fronts/default_player_inventory.h"

namespace game {

using Display = DefaultPlayerItemCountTextDisplay;

void Display::OnApplicationPrepare(bool wasPrepared) {
    ZidazizApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    if (key == nullptr) {
        engine::Debug::LogError("DefaultPlayerItemCountTextDisplay on " + sceneObject()->name() +
                                    " has no _key; it shows nothing.",
                                this);
        return;
    }
    Refresh();
    // Preparation may arrive more than once: the label is refreshed each time, but a second
    // registration would run the callback twice per change.
    if (registered_) return;
    DefaultPlayerInventory::RegisterChangeEvent(*key, kestrun::Action<int>(this, &Display::OnCountChanged));
    registered_ = true;
}

void Display::Refresh() {
    engine::TextLabel* label = text.get();
    // A missing label is passed over silently, while a missing key was already logged at
    // preparation.
    if (label == nullptr || key == nullptr) return;
    label->text = std::to_string(DefaultPlayerInventory::GetItemCount(*key));
}

void Display::OnValidDestroy() {
    ZidazizApplicationBehaviour::OnValidDestroy();
    // Unregisters under the key held now, so the key must not change while registered_ is true.
    if (registered_ && key != nullptr)
        DefaultPlayerInventory::UnregisterChangeEvent(*key, kestrun::Action<int>(this, &Display::OnCountChanged));
    registered_ = false;
}

void Display::Describe(engine::TypeBuilder<Display>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::ZidazizApplicationBehaviour>()
        .Field<&Display::key>("_key", FieldAccess::Private)
        .Field<&Display::text>("_text", FieldAccess::Private);
}

} // namespace game
