// Durations and waits that mean nothing below zero, on the real types that
// content authors: each negative value is logged with its file and field and
// read as 0.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"

namespace {

namespace fs = std::filesystem;

// A table pairs each component's JSON with the error it should log; the scene is built from the
// table, written to a temporary content root and loaded, and the log is searched for each error. A
// row's position decides its object index in the expected text, so rows cannot be reordered
// without editing those texts.
struct Checked {
    const char* component; // the component as the scene writes it
    const char* error;     // what the log says of it
};

// Counting rows from 0, row n uses component id 2n + 2 and expects objects[n]: row 3 has id 8 and
// objects[3].
const Checked kChecked[] = {
    {R"({"id": 2, "type": "StateMachineComponent", "fields": {"_evaluateWaitTime": -2}})",
     "objects[0].components[0]._evaluateWaitTime: -2 is negative; using 0"},
    {R"({"id": 4, "type": "TimerState", "fields": {"_duration": -2}})",
     "objects[1].components[0]._duration: -2 is negative; using 0"},
    {R"({"id": 6, "type": "CanvasGroupFadeState", "fields": {"_duration": -2}})",
     "objects[2].components[0]._duration: -2 is negative; using 0"},
    {R"({"id": 8, "type": "UIAnimatable", "fields": {"fadeAnimation": {"Time": -2, "Delay": -1}}})",
     "objects[3].components[0].fadeAnimation.Time: -2 is negative; using 0"},
    {R"({"id": 10, "type": "UIAnimatable", "fields": {"moveAnimation": {"Delay": -1}}})",
     "objects[4].components[0].moveAnimation.Delay: -1 is negative; using 0"},
};

std::string Content() {
    const fs::path root = fs::path(::testing::TempDir()) / "checked_fields";
    // Clears what an earlier run left, so only the two files written below are loaded.
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    std::string objects;
    int id = 1;
    for (const Checked& checked : kChecked) {
        objects += std::string(objects.empty() ? "" : ", ") + R"({"id": )" + std::to_string(id) + R"(, "name": "O)" +
                   std::to_string(id) + R"(", "components": [)" + checked.component + "]}";
        // Objects take the odd ids 1, 3, 5 and so on, leaving the even ids to the components in
        // the table.
        id += 2;
    }
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(root / "scenes/Checked.scene.json") << R"({"objects": [)" << objects << "]}";
    std::ofstream(root / "build.json") << R"({"scenes": ["Checked"]})";
    return root.string();
}

TEST(CheckedFields, NegativeDurationsAndWaitsAreLoggedWithTheirFileAndFieldAndReadAsZero) {
    engine::Resources::Initialize(Content());
    engine::LogCapture log;
    ASSERT_NE(engine::SceneManager::LoadScene("Checked"), nullptr);
    for (const Checked& checked : kChecked)
        EXPECT_TRUE(log.ContainsSubstring(std::string("Content error in scenes/Checked.scene.json at ") + checked.error))
            << checked.component;
}

} // namespace
