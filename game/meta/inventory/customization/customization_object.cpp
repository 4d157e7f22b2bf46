/*
 * Binds the private key to the authored field name "_customizationKey", which existing data relies
 * on.
 */
#include "game/meta/inventory/customization/customization_object.h"

namespace game {

void CustomizationObject::Describe(engine::TypeBuilder<CustomizationObject>& t) {
    t.Base<engine::Component>().Field<&CustomizationObject::customizationKey_>("_customizationKey",
                                                                               engine::FieldAccess::Private);
}

} // namespace game
