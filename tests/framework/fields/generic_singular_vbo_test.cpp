// The one-variable overrider: its create field installs while the
// blackboard applies its overrides, without starting them again.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/fields/create_fields/generic_singular_vbo.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "tests/framework/blackboards/blackboard_test_support.h"

namespace kestrun {
namespace {

using test_support::Holding;
using test_support::ListedBlackboard;
using test_support::MakeBoard;
using test_support::MakeKey;
using Options = VariableCreateOptions;

using SpeedVBO = GenericSingularVBO<floatCVK, float>;

// Checks a one-variable overrider by placing it on a scene object that a blackboard uses as its
// overrider location. AddVBO configures each overrider first, and Board then builds a blackboard
// pointing at that location, optionally already holding a speed variable. The counting overrider
// sits beside them and shows how often the blackboard ran its overrides, which exposes a second
// pass started by an install.
class CountingOverrider : public VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(BaseVariableBlackboard&) override { ++applied; }
    int applied = 0;
};

class GenericSingularVBOTest : public ::testing::Test {
protected:
    // Each call adds another component to the current location, so the order of calls is the order
    // in which competing overriders were added.
    SpeedVBO* AddVBO(float value, Options options) {
        auto* vbo = location->AddComponent<SpeedVBO>();
        vbo->CreateField().Key = speed;
        vbo->CreateField().InitialValue = value;
        vbo->CreateField().CreateOptions = options;
        return vbo;
    }
    // A null argument leaves the board without a speed variable, so the create field has to
    // install one.
    ListedBlackboard* Board(std::shared_ptr<IVariable<>> present) {
        return MakeBoard("Board", [&](ListedBlackboard& b) {
            if (present) b.Add(*speed, present);
            b.SetOverriderLocation(location->transform());
        });
    }

    floatCVK* speed = MakeKey<floatCVK>("speed");
    engine::SceneObject* location = engine::SceneObject::Create("Overriders");
};

TEST_F(GenericSingularVBOTest, AnOverridingFieldWritesThePresentVariableOnceWithoutReentry) {
    auto held = Holding(1.0f);
    int changes = 0;
    held->onVariableValueChanged() += [&changes](float) { ++changes; };
    AddVBO(5.0f, Options::CanOverrideWhenExists);
    auto* counter = location->AddComponent<CountingOverrider>();
    auto* board = Board(held);

    // The same object is still held: overriding changed its value from 1 to 5 and did not replace
    // it, so existing subscribers stay attached.
    EXPECT_EQ(board->Get<float>(*speed, false).get(), held.get());
    EXPECT_EQ(board->Get<float>(*speed, false)->Value(), 5.0f);
    // A write that started the overrides again would raise this above 1.
    EXPECT_EQ(counter->applied, 1);
    // The create field writes through the ordinary set.
    EXPECT_EQ(changes, 1);
}

TEST_F(GenericSingularVBOTest, ForOneKeyTheFirstInstallStandsUnlessLaterOnesMayOverride) {
    struct Case {
        Options options;
        float expected;
    };
    // Both cases add 2 and then 3. By default the second finds the key taken and 2 stays; with
    // overriding allowed it writes 3.
    for (const Case& c : {Case{Options{}, 2.0f}, Case{Options::CanOverrideWhenExists, 3.0f}}) {
        // A fresh location keeps the overriders of the previous case from taking part in this one.
        location = engine::SceneObject::Create("Overriders");
        AddVBO(2.0f, c.options);
        AddVBO(3.0f, c.options);
        auto* board = Board(nullptr);
        EXPECT_EQ(board->Get<float>(*speed, false)->Value(), c.expected);
    }
}

TEST_F(GenericSingularVBOTest, AVBOWithoutAKeyReportsTheBlackboardAndTheRestGoesOn) {
    AddVBO(2.0f, Options{})->CreateField().Key = nullptr;
    auto* counter = location->AddComponent<CountingOverrider>();
    engine::LogCapture log;
    auto* board = Board(nullptr);
    board->InitializeStandard();
    EXPECT_TRUE(log.Contains("Key is null! Board ignoring this one!"));
    // The counter was added after the broken overrider, so reaching it shows that the null key did
    // not end the pass. It stays at 1 even with the explicit InitializeStandard call.
    EXPECT_EQ(counter->applied, 1);
}

} // namespace
} // namespace kestrun
