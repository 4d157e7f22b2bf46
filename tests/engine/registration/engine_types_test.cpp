#include <gtest/gtest.h>

#include <string>

#include "engine/core/types/type_registry.h"
#include "engine/registration/engine_types.h"

namespace {

// One type of each engine library, found by its content name after the one call.
TEST(RegisterEngineTypes, RegistersATypeOfEveryLibrary) {
    engine::RegisterEngineTypes();
    for (const char* name : {"Transform", "Camera", "Canvas", "Collider", "Rope", "AudioClip", "AnimatorParameter",
                             "GraphObject", "Ease", "HapticType", "VirtualCamera"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(engine::TypeRegistry::FindByName(name), nullptr);
    }
}

TEST(RegisterEngineTypes, ASecondCallChangesNothing) {
    engine::RegisterEngineTypes();
    const size_t count = engine::TypeRegistry::All().size();
    engine::RegisterEngineTypes();
    EXPECT_EQ(engine::TypeRegistry::All().size(), count);
}

} // namespace
