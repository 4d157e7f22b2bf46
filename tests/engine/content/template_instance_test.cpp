// Template instances in scenes: the template's objects made in the
// instance's place, its overrides set by object path, instances inside
// templates, references into an instance and back out, and the content
// errors of instances that can't be made.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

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

// A wheel whose mover follows its own hub.
constexpr char kWheel[] = R"({"root": {"id": 1, "name": "Wheel",
    "components": [{"id": 2, "type": "TestMover", "fields": {"speed": 1, "follow": {"ref": 3}}}],
    "children": [{"id": 3, "name": "Hub", "transform": {"position": {"x": 0, "y": 0.5, "z": 0}}}]}})";

// A car of two wheels: its mover's partner is the front wheel's, which it speeds up.
constexpr char kCar[] = R"({"root": {"id": 1, "name": "Car",
    "components": [{"id": 2, "type": "TestMover", "fields": {"speed": 2, "partner": {"ref": 4}}}],
    "children": [
        {"template": "parts/Wheel", "id": 4, "name": "FrontWheel", "overrides": {"TestMover.speed": 3}},
        {"template": "parts/Wheel", "name": "RearWheel", "transform": {"position": {"x": 0, "y": 0, "z": -2}}}]}})";

// Gives each test a content folder of its own with the two templates above. Tests may write more
// templates before they load a scene.
class TemplateInstanceTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterContentTestTypes();
        // An output stream does not create folders, so this one must exist before the first Write.
        fs::create_directories(root_ / "parts");
        Write("parts/Wheel.template.json", kWheel);
        Write("parts/Car.template.json", kCar);
        Resources::Initialize(root_.string());
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const std::string& path, const std::string& text) { std::ofstream(root_ / path) << text; }

    // Takes the text of the objects array, brackets included, and loads it as a scene. Content
    // errors in single objects do not make the load fail; they go to the log, so a test sets up
    // its LogCapture before calling this.
    Scene* Load(const std::string& objects) {
        Write("Test.scene.json", R"({"objects": )" + objects + "}");
        Scene* scene = SceneManager::CreateScene("Test");
        EXPECT_TRUE(LoadSceneFile(root_.string(), "Test.scene.json", *scene));
        return scene;
    }

    // The process id keeps test processes that run at the same time out of each other's files.
    const fs::path root_ = fs::temp_directory_path() / ("kestrun-instances-" + std::to_string(::getpid()));
};

// The hierarchy is held by the transforms, so the child is reached through them. The index must be
// that of an existing child.
SceneObject* Child(SceneObject* object, int index) { return object->transform()->GetChild(index)->sceneObject(); }

TEST_F(TemplateInstanceTest, AnInstanceIsItsTemplateWithTheOverridesSet) {
    LogCapture log;
    // The overrides show three kinds of path: a component's field, a value inside a named child's
    // transform, and a child picked by index.
    Scene* scene = Load(R"([{"template": "parts/Wheel", "name": "Spare", "active": true,
        "transform": {"position": {"x": 4, "y": 0, "z": 0}},
        "overrides": {"TestMover.label": "spare", "Hub.transform.position.y": 2, "children[0].active": false}}])");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    ASSERT_EQ(scene->rootCount(), 1);
    SceneObject* spare = scene->GetRootGameObjects()[0];
    EXPECT_EQ(spare->name(), "Spare");
    EXPECT_FLOAT_EQ(spare->transform()->localPosition().x, 4.0f);
    auto* mover = spare->GetComponent<TestMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->speed, 1.0f) << "what the overrides leave is the template's";
    EXPECT_EQ(mover->label, "spare") << "a field the template does not write";
    SceneObject* hub = Child(spare, 0);
    // The template puts the hub at 0.5; the override replaces y with 2.
    EXPECT_FLOAT_EQ(hub->transform()->localPosition().y, 2.0f);
    EXPECT_FALSE(hub->activeSelf()) << "by index, as an error names it";
    EXPECT_EQ(mover->follow.get(), hub->transform()) << "the template's own reference, in this copy";
}

TEST_F(TemplateInstanceTest, InstancesInsideATemplateTakeItsOverridesAndTheScenes) {
    LogCapture log;
    // The paths start at the car and go on into the wheels, which are instances themselves. The
    // second car has no overrides and serves as the comparison.
    Scene* scene = Load(R"([
        {"template": "parts/Car", "name": "Racer", "overrides": {"FrontWheel.TestMover.label": "front",
                                                                 "RearWheel.Hub.active": false}},
        {"template": "parts/Car"}])");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    ASSERT_EQ(scene->rootCount(), 2);
    SceneObject* racer = scene->GetRootGameObjects()[0];
    SceneObject* front = Child(racer, 0);
    SceneObject* rear = Child(racer, 1);
    EXPECT_EQ(front->name(), "FrontWheel");
    EXPECT_EQ(rear->name(), "RearWheel");
    EXPECT_FLOAT_EQ(rear->transform()->localPosition().z, -2.0f);
    // The wheel template says 1 and the car says 3 for its front wheel. The scene overrides only
    // the label there, so 3 stands, while the rear wheel keeps 1.
    EXPECT_FLOAT_EQ(front->GetComponent<TestMover>()->speed, 3.0f) << "the car's override";
    EXPECT_FLOAT_EQ(rear->GetComponent<TestMover>()->speed, 1.0f);
    EXPECT_EQ(front->GetComponent<TestMover>()->label, "front") << "the scene's override, through the car";
    EXPECT_FALSE(Child(rear, 0)->activeSelf());
    EXPECT_EQ(racer->GetComponent<TestMover>()->partner.get(), front->GetComponent<TestMover>());
    EXPECT_EQ(rear->GetComponent<TestMover>()->follow.get(), Child(rear, 0)->transform());

    SceneObject* plain = scene->GetRootGameObjects()[1];
    // Without a name of its own, an instance takes the name of its template's root.
    EXPECT_EQ(plain->name(), "Car");
    EXPECT_EQ(plain->GetComponent<TestMover>()->partner.get(), Child(plain, 0)->GetComponent<TestMover>())
        << "each instance links its own objects";
    // The first car's override switched off its own rear hub, and this one is untouched.
    EXPECT_TRUE(Child(Child(plain, 1), 0)->activeSelf());

    SceneObject* loaded = Resources::LoadTemplate("parts/Car");
    ASSERT_NE(loaded, nullptr) << "a template holding instances loads as a template too";
    EXPECT_EQ(loaded->transform()->childCount(), 2);
}

// The scene names an instance's objects by the instance's id and a path;
// an override value's ids are the scene's own, though its template has ids 1 to 3 too.
TEST_F(TemplateInstanceTest, ReferencesGoIntoAnInstanceAndBackOut) {
    LogCapture log;
    // A "ref" of 10 names the instance and "at" leads to something inside it. The path may end at
    // a component, as for partner, or at an object, whose transform then fills follow.
    Scene* scene = Load(R"([
        {"id": 1, "name": "Driver", "components": [{"id": 2, "type": "TestMover", "fields": {
            "partner": {"ref": 10, "at": "RearWheel.TestMover"}, "follow": {"ref": 10, "at": "FrontWheel.Hub"}}}]},
        {"template": "parts/Car", "id": 10, "overrides": {"RearWheel.TestMover.partner": {"ref": 2},
                                                          "FrontWheel.TestMover.follow": {"ref": 1}}}])");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    SceneObject* driver = scene->GetRootGameObjects()[0];
    SceneObject* car = scene->GetRootGameObjects()[1];
    SceneObject* front = Child(car, 0);
    SceneObject* rear = Child(car, 1);
    auto* mover = driver->GetComponent<TestMover>();
    EXPECT_EQ(mover->partner.get(), rear->GetComponent<TestMover>());
    EXPECT_EQ(mover->follow.get(), Child(front, 0)->transform());
    // Id 2 is also the car's own mover inside its template. The override was written in the scene,
    // so it means the driver's mover.
    EXPECT_EQ(rear->GetComponent<TestMover>()->partner.get(), mover);
    EXPECT_EQ(front->GetComponent<TestMover>()->follow.get(), driver->transform());
    EXPECT_EQ(car->GetComponent<TestMover>()->partner.get(), front->GetComponent<TestMover>())
        << "the template's id 4 is still its front wheel";
}

// Instances may not make a file deeper than any one file may be, nor make
// more objects than memory should hold; each bound is logged once.
TEST_F(TemplateInstanceTest, InstancesAreBoundInDepthAndInObjects) {
    // Each file nests only a few levels. Joined together, the 130 links each add a children array
    // and an object, 260 levels in all, which goes past the limit of 256.
    for (int i = 0; i < 130; ++i)
        Write("parts/Chain" + std::to_string(i) + ".template.json",
              R"({"root": {"children": [{"template": "parts/Chain)" + std::to_string(i + 1) + R"("}]}})");
    Write("parts/Chain130.template.json", R"({"root": {"name": "End"}})");
    std::string row = R"({"root": {"children": [)";
    // A thousand empty children and their root make 1001 objects for each instance of this
    // template.
    for (int i = 0; i < 1000; ++i) row += std::string(i == 0 ? "" : ",") + "{}";
    Write("parts/Row.template.json", row + "]}}");
    std::string crowd;
    // 120 rows would make 120120 objects, over the limit of 100000.
    for (int i = 0; i < 120; ++i) crowd += std::string(i == 0 ? "" : ",") + R"({"template": "parts/Row"})";
    LogCapture log;
    Scene* scene = Load(R"([{"template": "parts/Chain0"}, )" + crowd + "]");
    const std::vector<std::string> errors = log.Texts(LogLevel::Error);
    // One error for each bound. The rows after the refused one, objects[101] to objects[120], add
    // no messages of their own.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("the template instances nest deeper than 256 levels"), std::string::npos) << errors[0];
    // The chain is objects[0], so the rows begin at objects[1]. The first 99 rows make 99099
    // objects, and the row at objects[100] would bring them to 100100 even without the chain's
    // own.
    EXPECT_EQ(errors[1], "Content error in Test.scene.json at objects[100].template: the template instances of this "
                         "file make more than 100000 objects; this one and the rest are left empty");
    // The chain and all 120 rows keep their places as roots, since a refused instance is left as
    // an empty object.
    EXPECT_EQ(scene->rootCount(), 121);
}

// One bad scene. The name becomes part of the test's name, so it must be unique and made of
// letters and digits. The objects are written without the array's brackets, because the test adds
// another object after them, and the errors are the full log in order.
struct BadInstance {
    const char* name;
    std::string objects;
    std::vector<std::string> errors;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name; without it, a
// failure would print the raw bytes of the struct.
void PrintTo(const BadInstance& bad, std::ostream* out) { *out << bad.name; }

// Adds only the parameter interface. TestWithParam would bring in a second testing::Test base
// beside the fixture's own.
class BadInstances : public TemplateInstanceTest, public testing::WithParamInterface<BadInstance> {};

// Each is logged with the file, the instance and the path, and the rest of the
// scene still loads: the instance becomes an empty object of its name.
TEST_P(BadInstances, AreContentErrorsAndLeaveAnEmptyObject) {
    // These templates are written for every case, though a case uses only those it names. Loop
    // holds itself directly, while Ping and Pong hold each other, so the cycle shows only one
    // level further down.
    Write("parts/Loop.template.json", R"({"root": {"name": "Loop", "children": [{"template": "parts/Loop"}]}})");
    Write("parts/Ping.template.json", R"({"root": {"name": "Ping", "children": [{"template": "parts/Pong"}]}})");
    Write("parts/Pong.template.json", R"({"root": {"name": "Pong", "children": [{"template": "parts/Ping"}]}})");
    // Two separate faults, a string where a number belongs and a reference to an id that nothing
    // has, to show that the first does not hide the second.
    Write("parts/Broken.template.json", R"({"root": {"name": "Broken", "components": [
        {"type": "TestMover", "fields": {"speed": "fast", "partner": {"ref": 7}}}]}})");
    LogCapture log;
    // The extra object comes last, so finding it shows that loading went on past the bad instance.
    Scene* scene = Load("[" + GetParam().objects + R"(, {"name": "After"}])");
    // Compares the whole list, so an extra message or another order fails too.
    EXPECT_EQ(log.Texts(LogLevel::Error), GetParam().errors);
    // At least two, because the PathToNothing case has two objects of its own and ends with three
    // roots.
    ASSERT_GE(scene->rootCount(), 2);
    EXPECT_EQ(scene->GetRootGameObjects().back()->name(), "After");
}

// In the expected paths, a template's name in parentheses marks where the path enters an instance:
// objects[0](parts/Ping).children[0] is the first child inside Ping, not something written in the
// scene. The closing lambda names each test after its case. PathToNothing holds two objects in one
// string, so its error is at objects[1], where the reference is, and not at the instance.
INSTANTIATE_TEST_SUITE_P(
    Content, BadInstances,
    testing::Values(
        BadInstance{"UnknownTemplate", R"({"template": "parts/Weel", "name": "Spare"})",
                    {"Content error in Test.scene.json at objects[0].template: no template \"parts/Weel\" "
                     "(nearest: 'parts/Wheel')"}},
        BadInstance{"OverrideOfNoField", R"({"template": "parts/Wheel", "overrides": {"TestMover.sped": 2}})",
                    {"Content error in Test.scene.json at objects[0].overrides[\"TestMover.sped\"]: 'sped' is no "
                     "field of TestMover (nearest: 'speed')"}},
        BadInstance{"OverrideOfNoChild", R"({"template": "parts/Car", "overrides": {"FrontWhel.TestMover.speed": 2}})",
                    {"Content error in Test.scene.json at objects[0].overrides[\"FrontWhel.TestMover.speed\"]: "
                     "'FrontWhel' names no child, component or key of 'Car' (nearest: 'FrontWheel')"}},
        BadInstance{"OverrideOfAnObject", R"({"template": "parts/Wheel", "overrides": {"Hub": 2}})",
                    {"Content error in Test.scene.json at objects[0].overrides[\"Hub\"]: 'Hub' names an object, not "
                     "a value: name one of its fields"}},
        BadInstance{"SelfContaining", R"({"template": "parts/Loop"})",
                    {"Content error in Test.scene.json at objects[0](parts/Loop).children[0].template: the template "
                     "'parts/Loop' holds an instance of itself: parts/Loop -> parts/Loop"}},
        BadInstance{"ContainingEachOther", R"({"template": "parts/Ping"})",
                    {"Content error in Test.scene.json at objects[0](parts/Ping).children[0](parts/Pong).children[0]"
                     ".template: the template 'parts/Ping' holds an instance of itself: parts/Ping -> parts/Pong -> "
                     "parts/Ping"}},
        BadInstance{"ErrorsInsideTheTemplate", R"({"template": "parts/Broken"})",
                    {"Content error in Test.scene.json at objects[0](parts/Broken).components[0].partner: dangling "
                     "reference: no object or component with id 7 in parts/Broken",
                     "Content error in Test.scene.json at objects[0](parts/Broken).components[0].speed: expected a "
                     "number, got string"}},
        BadInstance{"PathToNothing", R"({"template": "parts/Wheel", "id": 5},
                                        {"components": [{"type": "TestMover", "fields": {"follow": {"ref": 5, "at": "Hubb"}}}]})",
                    {"Content error in Test.scene.json at objects[1].components[0].follow: no object at \"Hubb\": "
                     "'Hubb' names no child, component or key of 'Wheel' (nearest: 'Hub')"}}),
    [](const testing::TestParamInfo<BadInstance>& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::test
