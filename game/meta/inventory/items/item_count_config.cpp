/*
 * Describes the item-count configuration asset, exposing its dictionary to content as
 * "_dictionary".
 */
#include "game/meta/inventory/items/item_count_config.h"

namespace game {

void CD_ItemCountConfig::Describe(engine::TypeBuilder<CD_ItemCountConfig>& t) {
    t.Base<engine::DataAsset>().Field<&CD_ItemCountConfig::dictionary_>("_dictionary", engine::FieldAccess::Private);
}

} // namespace game
