/*
 * Turns a provider's ordered keywords into one key text and caches it. KeyText calls BuildKeyText
 * on the first request and from then on returns the stored string by reference. The cache is
 * filled from a const method, which is why its members are mutable. SetKeywords replaces the
 * source list outside play.
 */
#include "game/meta/inventory/items/item_key_provider.h"

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"

namespace game {

// Order counts: A=1,B=2 and B=2,A=1 are different texts and so different keys.
std::string ItemKeyProvider::BuildKeyText(const std::vector<kestrun::KeywordInfo>& keywords) {
    std::string text;
    for (size_t i = 0; i < keywords.size(); ++i) {
        text += keywords[i].Name();
        text += '=';
        text += keywords[i].ValueText();
        if (i + 1 < keywords.size()) text += ',';
    }
    return text;
}

// A provider without keywords has the empty text, which is built once too.
const std::string& ItemKeyProvider::KeyText() const {
    if (!keyBuilt_) {
        generatedKey_ = BuildKeyText(keywords_);
        keyBuilt_ = true;
    }
    return generatedKey_;
}

void ItemKeyProvider::SetKeywords(const std::vector<kestrun::KeywordInfo>& keywords) {
    if (engine::Application::isPlaying()) {
        engine::Debug::LogError("Never do that!", this);
        return;
    }
    keywords_ = keywords;
}

void ItemKeyProvider::Describe(engine::TypeBuilder<ItemKeyProvider>& t) {
    t.Base<kestrun::KeyProviderAsset<std::string>>()
        .Field<&ItemKeyProvider::keywords_>("_keywords", engine::FieldAccess::Private)
        .RuntimeField<&ItemKeyProvider::generatedKey_>("_generatedKey");
}

} // namespace game
