#pragma once
// Names an input generator; consumers look the generator up by it.

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class InputKey final : public engine::DataAsset {
public:
    static void Describe(engine::TypeBuilder<InputKey>& t) { t.Base<engine::DataAsset>(); }
};

} // namespace kestrun
