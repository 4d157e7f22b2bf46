// Registrations of the detection layer for its test binary.

#include "detection_scene.h"
#include "framework/detection/detection_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] {
    kestrun::RegisterDetectionTypes();
    engine::RegisterType<kestrun::test::TestMain>();
});

} // namespace
