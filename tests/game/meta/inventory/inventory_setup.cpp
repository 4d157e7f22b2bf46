// Registrations of the inventory and the layers below it for its test binary.

#include "engine/ui/ui_types.h"
#include "framework/registration/framework_types.h"
#include "game/meta/inventory/inventory_types.h"
#include "studio/registration/studio_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] {
    engine::RegisterUiTypes();
    kestrun::RegisterFrameworkTypes();
    velmor::RegisterStudioTypes();
    game::RegisterInventoryTypes();
});

} // namespace
