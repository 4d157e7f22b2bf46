// Damaged or hostile content files: each gives a content error naming the
// file and a neutral result, never a crash or a wrong link.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "content_test_types.h"
#include "engine/content/content_loader.h"
#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

class UntrustedContentTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterContentTestTypes();
        // Only the root is made here; a test that writes into a subfolder has to create it first.
        fs::create_directories(root_);
        Resources::Initialize(root_.string());
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const std::string& path, const std::string& text) { std::ofstream(root_ / path) << text; }

    const fs::path root_ = fs::temp_directory_path() / ("kestrun-untrusted-" + std::to_string(::getpid()));
};

TEST_F(UntrustedContentTest, FilesTheParserRefusesAreContentErrorsOfThatFile) {
    // Ten thousand nested children once overflowed the reader's stack.
    std::string deep = R"({"root": )";
    // Each turn opens an object and an array, and the second loop closes as many, so the text is
    // well-formed JSON and its depth is the only thing to refuse.
    for (int i = 0; i < 10000; ++i) deep += R"({"children": [)";
    deep += "{}";
    for (int i = 0; i < 10000; ++i) deep += "]}";
    deep += "}";
    // The largest double is about 1.8e308, so 1e400 can't be held.
    Write("huge.asset.json", R"({"type": "TestRopeConfig", "fields": {"length": 1e400}})");
    Write("deep.template.json", deep);

    LogCapture log;
    EXPECT_EQ(Resources::LoadAsset("huge.asset.json"), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("deep.template.json"), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "Content error in huge.asset.json: malformed JSON: number overflow parsing '1e400'",
                  "Content error in deep.template.json: nested deeper than 256 levels"}));
}

// Ids beyond the int range once wrapped onto small ones (4294967297 read as 1).
TEST_F(UntrustedContentTest, IdsBeyondTheIntRangeAreRefusedNotWrapped) {
    // 4294967297 is 2^32 + 1, so its low 32 bits are 1. The second object refers to id 1, and a
    // wrapped id would quietly link it to the first object's mover.
    Write("ids.scene.json", R"({"objects": [
        {"id": 4294967297, "components": [{"type": "TestMover"}]},
        {"components": [{"type": "TestMover", "fields": {"partner": {"ref": 1}}}]}]})");
    LogCapture log;
    Scene* scene = SceneManager::CreateScene("Ids");
    // A refused id costs the object its id, not the scene its load.
    ASSERT_TRUE(LoadSceneFile(root_.string(), "ids.scene.json", *scene));
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "Content error in ids.scene.json at objects[0].id: expected an integer",
                  "Content error in ids.scene.json at objects[1].components[0].partner: dangling reference: no object "
                  "or component with id 1"}));
    auto* mover = scene->GetRootGameObjects().at(1)->GetComponent<TestMover>();
    ASSERT_NE(mover, nullptr);
    // The dangling reference is left null rather than pointing at some other mover.
    EXPECT_EQ(mover->partner.get(), nullptr);
}

// A scene name is confined to the content folder, as a save name is.
TEST_F(UntrustedContentTest, SceneNamesThatLeaveTheContentFolderAreRefused) {
    fs::create_directories(root_ / "scenes");
    // Found below by the bare name "Inside": scene names are looked up in the scenes folder,
    // without the suffix.
    Write("scenes/Inside.scene.json", R"({"objects": [{"id": 1, "name": "inside"}]})");
    // A real scene outside the content folder. From the scenes folder, "../../evil" leads exactly
    // here, so for that name a null result can't be put down to a missing file.
    std::ofstream(root_.parent_path() / "evil.scene.json") << R"({"objects": [{"id": 1, "name": "evil"}]})";
    // Covers climbing out from the start and from the middle of a path, an absolute path, a drive
    // prefix and backslashes as separators.
    for (const char* name : {"../evil", "../../evil", "/tmp/evil", "scenes/../../evil", "C:evil", "a\\..\\evil"}) {
        // A fresh capture for each name, so the message for an earlier name can't satisfy the
        // check for this one.
        LogCapture log;
        EXPECT_EQ(SceneManager::LoadScene(name), nullptr) << name;
        EXPECT_TRUE(log.ContainsSubstring("Scene name '" + std::string(name) + "' is not a name inside the content folder; not loaded")) << name;
    }
    // An ordinary name still loads, so the refusals above come from the names and not from a
    // loader that finds nothing.
    EXPECT_NE(SceneManager::LoadScene("Inside"), nullptr);
    // This file lies outside the test's folder, so TearDown would leave it behind.
    fs::remove(root_.parent_path() / "evil.scene.json");
}

} // namespace
} // namespace engine::test
