#pragma once
// A data asset that provides one key; content picks the concrete kind.

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/base/i_key_provider.h"

namespace kestrun {

template <class T>
class KeyProviderAsset : public engine::DataAsset, public IKeyProvider<T> {
public:
    static void Describe(engine::TypeBuilder<KeyProviderAsset>& t) { t.template Base<engine::DataAsset>(); }
};

} // namespace kestrun
