#pragma once
// Which parts of a body a layer animates, by transform path under the
// animated object. Headless runs pose nothing, so a mask is data the layer
// carries for the host and for readers.

#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"

namespace engine {

class AvatarMask final : public DataAsset {
public:
    std::vector<std::string> transformPaths;

    static void Describe(TypeBuilder<AvatarMask>& t) {
        t.Base<DataAsset>().Field<&AvatarMask::transformPaths>("transformPaths");
    }
};

} // namespace engine
