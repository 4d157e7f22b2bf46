#pragma once
// The asset naming one inventory item: its ordered keywords make the
// item-key text the inventory counts under, "id=value" joined by ",".
//
//   {"type": "ItemKeyProvider", "fields": {"_keywords": [
//     {"Key": "inventory/keywords/Type", "StringValue": "Coin"},
//     {"Key": "inventory/keywords/Set", "_useKeyForValue": true, "ObjectValue": "inventory/keywords/Main"}]}}
//   provider->Key();   // "Type=Coin,Set=Main" (the ids of the keyword assets)
//
// The text is built on first use and kept for the run: later edits of the
// keywords do not change it. Two providers with the same keywords name the
// same item.

#include <string>
#include <vector>

#include "engine/core/types/type_builder.h"
#include "framework/foundation/base/key_provider_asset.h"
#include "framework/foundation/services/keyword_info.h"

namespace game {

class ItemKeyProvider : public kestrun::KeyProviderAsset<std::string> {
public:
    std::string Key() const override { return KeyText(); }
    // The same text without a copy.
    const std::string& KeyText() const;

    const std::vector<kestrun::KeywordInfo>& Keywords() const { return keywords_; }
    // Authoring only: while the game runs it changes nothing and logs "Never do that!".
    void SetKeywords(const std::vector<kestrun::KeywordInfo>& keywords);

    // The key text of keywords, in their order.
    static std::string BuildKeyText(const std::vector<kestrun::KeywordInfo>& keywords);

    static void Describe(engine::TypeBuilder<ItemKeyProvider>& t);

private:
    std::vector<kestrun::KeywordInfo> keywords_;
    mutable std::string generatedKey_;
    mutable bool keyBuilt_ = false;
};

} // namespace game
