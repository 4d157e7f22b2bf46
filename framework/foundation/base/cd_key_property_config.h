#pragma once
// An authored table from key providers to properties, read by the key each
// provider names.

#include <string>

#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/base/i_key_provider.h"

namespace kestrun {

template <class TAbstractKey, class TKeyProvider, class TProperty>
class CD_KeyPropertyConfig : public engine::DataAsset {
public:
    using Config = engine::OrderedMap<TKeyProvider, TProperty>;

    Config& config() { return config_; }
    const Config& config() const { return config_; }

    // Key to property in the table's order. Two providers that name the
    // same key keep the first; the second is logged and skipped. A missing
    // provider is skipped the same way.
    engine::OrderedMap<TAbstractKey, TProperty> GetPropertyDictionary() const {
        engine::OrderedMap<TAbstractKey, TProperty> out;
        for (const auto& [provider, property] : config_) {
            const IKeyProvider<TAbstractKey>* keyProvider = ProviderOf(provider);
            if (keyProvider == nullptr) {
                engine::Debug::LogError(name() + ": a key provider of the property table is missing.", this);
                continue;
            }
            if (!out.Insert(keyProvider->Key(), property))
                engine::Debug::LogError(name() + ": two key providers name the same key; the second is ignored.",
                                        this);
        }
        return out;
    }

    static void Describe(engine::TypeBuilder<CD_KeyPropertyConfig>& t) {
        t.template Base<engine::DataAsset>().template Field<&CD_KeyPropertyConfig::config_>(
            "_config", engine::FieldAccess::Private);
    }

private:
    // Providers are held by handle or pointer; both may be empty.
    static const IKeyProvider<TAbstractKey>* ProviderOf(const TKeyProvider& provider) {
        if constexpr (requires { provider.get(); }) {
            return provider.get();
        } else {
            return provider;
        }
    }

    Config config_;
};

} // namespace kestrun
