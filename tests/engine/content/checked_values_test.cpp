// Numbers content gives to fields that mean nothing below zero (durations,
// wait times, lengths) are logged with the file and field and clamped, and
// an unknown field names the nearest known ones.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "content_test_types.h"
#include "engine/content/resources.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/types/type_registry.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Has a field for each kind of check, in both a floating-point and an integer form where the
// result differs, plus an unchecked field and a list.
struct TestFade : DataAsset {
    float duration = 1.0f;
    double wait = 1.0;
    int count = 1;
    float step = 1.0f;
    float offset = 1.0f;
    std::vector<int> steps;
    static void Describe(TypeBuilder<TestFade>& t) {
        // A check applies to the field registered just before it, so the order of this chain
        // matters: moving NotNegative or Positive would guard another field.
        t.Base<DataAsset>()
            .Field<&TestFade::steps>("steps")
            .Field<&TestFade::duration>("duration")
            .NotNegative()
            .Field<&TestFade::wait>("wait")
            .NotNegative()
            .Field<&TestFade::count>("count")
            .Positive()
            .Field<&TestFade::step>("step")
            .Positive()
            .Field<&TestFade::offset>("offset"); // any value means something
    }
};

// Fails on each update, to show how an exception from a component is reported.
struct TestThrower : Component {
    void Update() override { throw std::runtime_error("broken"); }
    static void Describe(TypeBuilder<TestThrower>& t) { t.Base<Component>(); }
};

// Each test writes its own content into a temporary folder and loads it back through Resources.
class CheckedValuesTest : public testing::Test {
protected:
    void SetUp() override {
        // Content names types by string, so they have to be registered before any file is loaded.
        RegisterContentTestTypes();
        RegisterType<TestFade>("TestFade");
        RegisterType<TestThrower>("TestThrower");
        fs::create_directories(root_);
        Resources::Initialize(root_.string());
    }
    void TearDown() override { fs::remove_all(root_); }

    // Takes the text of a whole JSON object, braces included, and wraps it as a TestFade asset.
    // Gives null when the load fails or yields another type.
    TestFade* Load(const std::string& fields) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before LoadAsset reads it.
        std::ofstream(root_ / "fade.asset.json") << R"({"type": "TestFade", "fields": )" + fields + "}";
        return dynamic_cast<TestFade*>(Resources::LoadAsset("fade.asset.json"));
    }

    // The process id keeps test processes running at the same time from deleting each other's
    // files.
    const fs::path root_ = fs::temp_directory_path() / ("kestrun-checked-" + std::to_string(::getpid()));
};

TEST_F(CheckedValuesTest, ValuesWithoutAMeaningAreClampedWithTheirFileAndField) {
    LogCapture log;
    TestFade* fade = Load(R"({"duration": -2, "wait": -0.5, "count": 0, "step": -1, "offset": -3})");
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->duration, 0.0f);
    EXPECT_EQ(fade->wait, 0.0);
    // Positive refuses zero as well. An integer goes up to 1, while a floating-point field goes to
    // 0.001, the value checked for step below.
    EXPECT_EQ(fade->count, 1);
    EXPECT_EQ(fade->step, 0.001f);
    // offset has no check, so its negative value comes through untouched.
    EXPECT_EQ(fade->offset, -3.0f);
    // The errors come in alphabetical order of field, which is neither the order in the JSON text
    // nor that of registration.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Content error in fade.asset.json at count: 0 is not above 0; using 1",
                                        "Content error in fade.asset.json at duration: -2 is negative; using 0",
                                        "Content error in fade.asset.json at step: -1 is not above 0; using 0.001",
                                        "Content error in fade.asset.json at wait: -0.5 is negative; using 0"}));
}

TEST_F(CheckedValuesTest, ZeroAndPositiveValuesAreKeptSilently) {
    LogCapture log;
    // The zero duration is the edge case: NotNegative accepts it, where Positive would not.
    TestFade* fade = Load(R"({"duration": 0, "wait": 2.5, "count": 3, "step": 0.5})");
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->duration, 0.0f);
    EXPECT_EQ(fade->wait, 2.5);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(CheckedValuesTest, AnUnknownFieldNamesTheNearestKnownOnes) {
    LogCapture log;
    Load(R"({"duraton": 1})");
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Content error in fade.asset.json: unknown field 'duraton' (nearest: 'duration')"}));
}

// A list longer than any authored one is cut at the documented maximum.
TEST_F(CheckedValuesTest, AListPastTheMaximumLengthIsCutWithAnError) {
    std::string steps = "[";
    // The bound is inclusive, so this writes 100001 elements, one more than the maximum. The first
    // goes without a comma to keep the JSON valid.
    for (int i = 0; i <= 100'000; ++i) steps += i == 0 ? "1" : ",1";
    steps += "]";
    LogCapture log;
    TestFade* fade = Load(R"({"steps": )" + steps + "}");
    ASSERT_NE(fade, nullptr);
    // The list is shortened rather than refused, so the elements up to the limit are kept.
    EXPECT_EQ(fade->steps.size(), 100'000u);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Content error in fade.asset.json at steps: 100001 elements is more than 100000; the rest are left out"}));
}

// A run-time error of a component made from content names its file.
TEST_F(CheckedValuesTest, ARunTimeErrorOfAContentComponentNamesItsSceneFile) {
    fs::create_directories(root_ / "scenes");
    // LoadScene is given only the name "Broken" and finds the file by its folder and suffix, so
    // both must match what is written here.
    std::ofstream(root_ / "scenes/Broken.scene.json") << R"({"objects": [{"id": 1, "name": "Gear", "components": [{"type": "TestThrower"}]}]})";
    ASSERT_NE(SceneManager::LoadScene("Broken"), nullptr);
    // Capturing starts after the load, so the log holds only what the step reports.
    LogCapture log;
    // The exception must not leave Step: it is logged once for the single update, and the test
    // goes on.
    Application::Step(0.02f);
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"Exception: broken (in scenes/Broken.scene.json)"}));
}

} // namespace
} // namespace engine::test
