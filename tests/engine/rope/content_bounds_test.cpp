// Rope counts authored beyond reason are clamped, and numbers that are not
// finite refused, where content is read, each
// with an error naming the file and the field, instead of stalling a frame
// or allocating gigabytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_cursor.h"
#include "engine/rope/rope_solver.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Writes a small content folder with out-of-range numbers, loads it through Resources and
// SceneManager, and checks both the values that end up in the objects and the errors logged on the
// way. The folder is deleted and rebuilt on each call, so files of an earlier run cannot mix in.
// The streams are temporaries that close at the end of their statement, so the files are complete
// before Resources::Initialize gets the path.
std::string Content(const std::string& name) {
    const fs::path root = fs::path(::testing::TempDir()) / name;
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    std::ofstream(root / "scenes/Ropes.scene.json")
        << R"({"objects": [{"id": 1, "name": "Solver", "components": [{"id": 2, "type": "RopeSolver",)"
        << R"( "fields": {"substeps": 2000000000, "iterations": -5, "damping": -1}}]},)"
        << R"( {"id": 3, "name": "Cursor", "components": [{"id": 4, "type": "RopeCursor",)"
        << R"( "fields": {"cursorMu": "NaN"}}]}]})";
    std::ofstream(root / "Huge.asset.json") << R"({"type": "RopeBlueprint", "fields": {"pooledParticles": 1000000000}})";
    std::ofstream(root / "build.json") << R"({"scenes": ["Ropes"]})";
    return root.string();
}

TEST(RopeContentBounds, CountsAndDampingOutsideTheirRangeAreClampedAndNamed) {
    Resources::Initialize(Content("rope_bounds"));
    // Must exist before the scene loads, since the errors are logged during loading.
    LogCapture log;
    ASSERT_NE(SceneManager::LoadScene("Ropes"), nullptr);
    auto* solver = SceneObject::Find("Solver")->GetComponent<RopeSolver>();
    // 2000000000 still fits a 32-bit int, so this is the range check at work and not an overflow
    // while parsing.
    EXPECT_EQ(solver->substeps, RopeSolver::kMaxSubsteps);
    EXPECT_EQ(solver->iterations, 1);
    EXPECT_EQ(solver->damping, 0.0f);
    EXPECT_TRUE(log.ContainsSubstring("Content error in scenes/Ropes.scene.json at RopeSolver.substeps: 2000000000 "
                                      "is outside 1..64; 64 is used"));
    // This form of the error gives the place in the JSON, counted from 0: the solver is
    // objects[0], the cursor objects[1]. The range errors name type and field instead.
    EXPECT_TRUE(log.ContainsSubstring("at objects[0].components[0].iterations: -5 is not above 0; using 1"));
    EXPECT_TRUE(log.ContainsSubstring("at objects[0].components[0].damping: -1 is negative; using 0"));
    // JSON has no literal for NaN, so the file holds it as a string. A refused number leaves the
    // field at the value it had, here 0, instead of clamping it.
    EXPECT_EQ(SceneObject::Find("Cursor")->GetComponent<RopeCursor>()->cursorMu, 0.0f);
    EXPECT_TRUE(log.ContainsSubstring("at objects[1].components[0].cursorMu: nan is not a finite number; keeping 0"));

    // Assets are read separately from scenes, so the limit is checked on this path too.
    auto* blueprint = Resources::Load<RopeBlueprint>("Huge");
    ASSERT_NE(blueprint, nullptr);
    EXPECT_EQ(blueprint->pooledParticles, RopeBlueprint::kMaxPooledParticles);
    EXPECT_TRUE(log.ContainsSubstring("Content error in Huge.asset.json at RopeBlueprint.pooledParticles: 1000000000 "
                                      "is outside 0..100000; 100000 is used"));
}

} // namespace
} // namespace engine
