/*
 * Registers the component's two token strings as private fields under their underscored names, on
 * top of the engine component's own description.
 */
#include "game/services/startup/processes/adjust_initializer.h"

namespace game {

void AdjustInitializer::Describe(engine::TypeBuilder<AdjustInitializer>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&AdjustInitializer::iosAppToken_>("_iosAppToken", FieldAccess::Private)
        .Field<&AdjustInitializer::androidAppToken_>("_androidAppToken", FieldAccess::Private);
}

} // namespace game
