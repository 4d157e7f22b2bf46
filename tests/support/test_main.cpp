// Test main: every test starts from a clean engine (no objects, scenes,
// routines, clock or random state left by the one before).

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/core_types.h"

namespace {

class EngineResetListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { engine::ResetEngineState(); }
    void OnTestEnd(const testing::TestInfo&) override { engine::ResetEngineState(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::RegisterCoreTypes();
    testing::UnitTest::GetInstance()->listeners().Append(new EngineResetListener);
    return RUN_ALL_TESTS();
}
