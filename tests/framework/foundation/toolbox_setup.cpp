// Registrations of the foundation's toolbox for its test binary.

#include "framework/foundation/editor/developer_tools.h"
#include "framework/foundation/scene/toolbox_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] {
    kestrun::RegisterToolboxTypes();
    kestrun::RegisterDeveloperToolTypes();
});

} // namespace
