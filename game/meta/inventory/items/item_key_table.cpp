/*
 * Describes two serialized dictionary types through their bases and turns an asset-keyed table
 * into one keyed by text. KeyTextTable walks the entries in order and asks each provider for its
 * cached text.
 */
#include "game/meta/inventory/items/item_key_table.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

void ItemKeyIntDictionary::Describe(engine::TypeBuilder<ItemKeyIntDictionary>& t) {
    t.Base<velmor::EngineSerializedDictionary<engine::Ref<ItemKeyProvider>, int>>();
}

void IntItemKeyDictionary::Describe(engine::TypeBuilder<IntItemKeyDictionary>& t) {
    t.Base<velmor::EngineSerializedDictionary<int, engine::Ref<ItemKeyProvider>>>();
}

kestrun::StringIntDictionary KeyTextTable(const ItemKeyIntDictionary& table, const engine::Object& owner) {
    kestrun::StringIntDictionary texts;
    for (const auto& [provider, value] : table) {
        // An entry whose provider is not set is dropped without a log line.
        if (!provider) continue;
        const std::string& text = provider->KeyText();
        // Insert refuses a text already held: Currency=Coin with 5 and then with 3 leaves 5.
        if (!texts.Insert(text, value))
            engine::Debug::LogError(owner.name() + ": " + provider->name() + " has the key text \"" + text +
                                        "\" of an earlier entry; the earlier entry is kept.",
                                    &owner);
    }
    return texts;
}

} // namespace game
