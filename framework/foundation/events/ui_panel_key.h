#pragma once
// The identity of one UI panel; panels, groups, requests, commands and
// events refer to a panel by this asset, compared by identity.

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class UIPanelKey : public engine::DataAsset {
public:
    bool canDebug() const { return canDebug_; }

    static void Describe(engine::TypeBuilder<UIPanelKey>& t) {
        t.Base<engine::DataAsset>().Field<&UIPanelKey::canDebug_>("_canDebug");
    }

private:
    bool canDebug_ = false;
};

} // namespace kestrun
