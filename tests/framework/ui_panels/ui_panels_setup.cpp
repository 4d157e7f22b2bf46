// Registrations of the UI panel layer for its test binary.

#include "framework/ui_panels/ui_panel_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] { kestrun::RegisterUIPanelTypes(); });

} // namespace
