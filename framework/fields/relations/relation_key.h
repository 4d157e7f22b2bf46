#pragma once
// The key asset of a relation between two mains (the owner of a
// projectile, the target of an ability, ...), and the stack type: the keys
// to follow, in order, from a starting relation object.
// Relations compare keys by identity: two assets with one name are two keys.

#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class RelationKey : public engine::DataAsset {
public:
    static void Describe(engine::TypeBuilder<RelationKey>& t) { t.Base<engine::DataAsset>(); }
};

using RelationStack = std::vector<engine::Ref<RelationKey>>;

} // namespace kestrun
