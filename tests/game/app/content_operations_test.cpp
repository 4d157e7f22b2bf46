// What authored calls can reach: every callable operation of the registered
// types, and the calls the shipped content makes, resolved.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/invokable.h"
#include "engine/core/scene/scene.h"
#include "engine/core/types/type_registry.h"

namespace {

// Joins type name and signature into one string, such as "Rope.Tear(Int32, Single = default)", so
// a lookup covers the arguments as well as the name.
std::vector<std::string> EveryCallableOperation() {
    std::vector<std::string> out;
    for (const engine::TypeInfo* type : engine::TypeRegistry::All())
        for (const engine::Invokable* invokable : engine::Invokables::Of(type->type))
            out.push_back(type->name + "." + invokable->Signature());
    return out;
}

TEST(ContentOperations, TheOperationsContentNamesAreRegisteredWithTheirArguments) {
    const std::vector<std::string> all = EveryCallableOperation();
    // Entries must match in full: a changed argument type or a lost default fails just as a
    // missing operation does.
    const char* expected[] = {
        "SceneObject.SetActive(Boolean)",
        "Component.SetEnabled(Boolean)",
        "GraphOwner.StartGraph()",
        "GraphOwner.StopGraph(Boolean = default)",
        "GraphOwner.SendEvent(String, any = default)",
        "GameEvent.Raise(any = default)",
        "UIAnimatable.Show()",
        "UIAnimatable.Hide(Boolean = default)",
        "EventSignalContainer.Raise()",
        "Rope.Tear(Int32, Single = default)",
        "RopeCursor.ChangeLength(Single)",
        "ActivatePanel.Activate()",
        "PanelGroupRefresher.Refresh()",
    };
    for (const char* operation : expected)
        EXPECT_NE(std::find(all.begin(), all.end(), operation), all.end()) << operation << " is not callable";
}

// Every content root's scenes load without a call to an operation that
// does not exist (the reader names such a call as it reads it).
TEST(ContentOperations, EveryCallTheContentMakesResolves) {
    namespace fs = std::filesystem;
    int scenes = 0;
    // The path is relative, so the test has to run from the directory that holds content.
    for (const auto& entry : fs::recursive_directory_iterator("content")) {
        // A folder is taken as a content root when it holds a build.json.
        if (entry.path().filename() != "build.json") continue;
        const std::string root = entry.path().parent_path().string();
        // Set before the loop below, since LoadScene receives only a scene's name and not its
        // path.
        engine::Resources::Initialize(root);
        for (const auto& path : fs::recursive_directory_iterator(root)) {
            const std::string file = path.path().filename().string();
            const std::string suffix = ".scene.json";
            // The length test comes first, as the unsigned subtraction would wrap for a shorter
            // name. "Main.scene.json" has 15 characters, 11 of them the suffix, which leaves
            // "Main" to load.
            if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
            // A fresh capture for each scene ties a logged message to the path printed with the
            // failure.
            engine::LogCapture log;
            engine::SceneManager::LoadScene(file.substr(0, file.size() - suffix.size()));
            EXPECT_FALSE(log.ContainsSubstring("is not an invokable operation")) << path.path();
            EXPECT_FALSE(log.ContainsSubstring("skipped the call")) << path.path();
            ++scenes;
        }
    }
    // Without this floor the test would pass when the search found no scenes at all.
    EXPECT_GE(scenes, 5);
}

} // namespace
