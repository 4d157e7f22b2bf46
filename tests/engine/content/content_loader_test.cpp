// Scenes, templates and assets loaded from content files.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content_test_types.h"
#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"

namespace engine::test {
namespace {

// Reads authored files from kTestContent, so the names, numbers and paths expected below have to
// agree with those files.
class ContentLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterContentTestTypes();
        Resources::Initialize(kTestContent);
    }
};

// Looks only at root objects, not at their children, and returns the first match or null. Finding
// roots by name keeps the tests independent of root order.
SceneObject* RootNamed(Scene& scene, std::string_view name) {
    for (SceneObject* root : scene.GetRootGameObjects())
        if (root->name() == name) return root;
    return nullptr;
}

TEST_F(ContentLoaderTest, SceneWithNestingAssetAndInternalReferencesLoadsAndRuns) {
    LogCapture log;
    Scene* scene = SceneManager::LoadScene("Level");
    ASSERT_NE(scene, nullptr);
    // On failure the first captured line is printed, whatever its level; the check for an empty
    // log keeps front() valid.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    ASSERT_EQ(scene->rootCount(), 2);

    SceneObject* car = RootNamed(*scene, "Car");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->tag(), "Player");
    EXPECT_EQ(car->layer(), 3);
    EXPECT_FLOAT_EQ(car->transform()->localPosition().y, 2.0f);
    EXPECT_NEAR(car->transform()->localEulerAngles().y, 90.0f, 1e-3f);

    // GetChild(0) below depends on this, so a wrong count ends the test here.
    ASSERT_EQ(car->transform()->childCount(), 1);
    SceneObject* wheel = car->transform()->GetChild(0)->sceneObject();
    EXPECT_EQ(wheel->name(), "Wheel");
    SceneObject* hubcap = wheel->transform()->GetChild(0)->sceneObject();
    EXPECT_FALSE(hubcap->activeSelf());

    auto* mover = car->GetComponent<TestMover>();
    auto* wheelMover = wheel->GetComponent<TestMover>();
    ASSERT_NE(mover, nullptr);
    ASSERT_NE(wheelMover, nullptr);
    EXPECT_FLOAT_EQ(mover->speed, 2.5f);
    // Internal references: a component, and an object standing for its transform.
    EXPECT_EQ(mover->partner.get(), wheelMover);
    // The two movers name each other, so whichever is built first refers to one that does not
    // exist yet. Checking both directions shows that the order does not matter.
    EXPECT_EQ(wheelMover->partner.get(), mover);
    EXPECT_EQ(mover->follow.get(), wheel->transform());
    // The asset reference, and the asset's own references (a cycle).
    ASSERT_NE(mover->config.get(), nullptr);
    EXPECT_EQ(mover->config->label, "main");
    EXPECT_EQ(mover->config->segments, 12);
    EXPECT_EQ(mover->config->contentPath(), "configs/rope.asset.json");
    ASSERT_NE(mover->config->next.get(), nullptr);
    EXPECT_EQ(mover->config->next->name(), "Short rope");
    // rope leads to short and short back to rope. The pointer must be the very same object: a
    // second copy of rope would mean the cycle was loaded twice.
    EXPECT_EQ(mover->config->next->next.get(), mover->config.get());

    SceneObject* label = RootNamed(*scene, "Label");
    ASSERT_NE(label, nullptr);
    // The cast gives null for a plain Transform, so this also checks which kind of transform the
    // object was given.
    auto* rect = dynamic_cast<RectTransform*>(label->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 200.0f);
    auto* disabled = label->GetComponent<TestMover>();
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->enabled());

    // Two steps give each enabled mover two updates, while the disabled one stays at 0.
    Application::Step(1.0f / 60.0f);
    Application::Step(1.0f / 60.0f);
    EXPECT_EQ(mover->updates, 2);
    EXPECT_EQ(wheelMover->updates, 2);
    EXPECT_EQ(disabled->updates, 0);
}

TEST_F(ContentLoaderTest, LoadedTemplateInstantiatesWithItsReferencesMapped) {
    // An instance needs a scene to go into; the template itself belongs to none.
    SceneManager::CreateScene("Play");
    SceneObject* enemy = Resources::LoadTemplate("templates/enemy.template.json");
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->scene(), nullptr);
    // The short path without a suffix must lead to the same template, not to a second load.
    EXPECT_EQ(Resources::LoadTemplate("templates/enemy"), enemy);
    // Asking for a component type gives the component on the template's own object.
    EXPECT_EQ(Resources::Load<TestMover>("templates/enemy.template.json"), enemy->GetComponent<TestMover>());

    SceneObject* copy = SceneObject::Instantiate(*enemy);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Enemy(Clone)");
    EXPECT_NE(copy->scene(), nullptr);
    auto* mover = copy->GetComponent<TestMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->speed, 4.0f);
    // The template's mover follows the template's child. In the copy the reference must point at
    // the copy's child, or the clone would follow an object outside the scene.
    EXPECT_EQ(mover->follow.get(), copy->transform()->GetChild(0));
    // References to assets are not mapped: the copy shares the one loaded config.
    EXPECT_EQ(mover->config.get(), Resources::Load<TestRopeConfig>("configs/short.asset.json"));

    Application::Step(1.0f / 60.0f);
    EXPECT_EQ(mover->updates, 1);
    // The template is in no scene, so the step that updates the copy leaves it alone.
    EXPECT_EQ(enemy->GetComponent<TestMover>()->updates, 0);
}

TEST_F(ContentLoaderTest, LoadSharesOneInstancePerPath) {
    auto* first = Resources::Load<TestRopeConfig>("configs/rope.asset.json");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Resources::Load<TestRopeConfig>("configs/rope.asset.json"), first);
    // A leading "./" and a missing suffix are both evened out before the lookup, so this finds the
    // same instance.
    EXPECT_EQ(Resources::Load<TestRopeConfig>("./configs/rope"), first);
    // Three loads but one creation, so the hook must have run once.
    EXPECT_EQ(first->creationHooks, 1);
    EXPECT_FLOAT_EQ(first->length, 4.5f);
}

TEST_F(ContentLoaderTest, LoadAllKeepsSortedPathOrderAndFiltersByType) {
    std::vector<TestRopeConfig*> all = Resources::LoadAll<TestRopeConfig>("configs");
    std::vector<std::string> paths;
    for (TestRopeConfig* config : all) paths.push_back(config->contentPath());
    // Subfolders are included, and the whole path is compared: "configs/extra" comes before
    // "configs/rope" because e sorts before r.
    EXPECT_EQ(paths, (std::vector<std::string>{"configs/extra/a_nested.asset.json", "configs/rope.asset.json",
                                               "configs/short.asset.json"}));
    // Compares pointers, so a second call must return the same instances in the same order.
    EXPECT_EQ(all, Resources::LoadAll<TestRopeConfig>("configs"));
    // The same folder also holds an asset of another type, which the filter above left out.
    EXPECT_EQ(Resources::LoadAll<TestProbeAsset>("configs").size(), 1u);
}

TEST_F(ContentLoaderTest, WrongTypeOrUnsafePathIsRefused) {
    LogCapture log;
    // The file itself is good; only the requested type is wrong, and the answer is null rather
    // than an object of the other type.
    EXPECT_EQ(Resources::Load<TestProbeAsset>("configs/rope.asset.json"), nullptr);
    EXPECT_TRUE(log.Contains("Content error in configs/rope.asset.json: the content is a TestRopeConfig, not a TestProbeAsset"))
        << log.Texts().front();
    // The path climbs out and comes back in through a folder named content, and is refused all the
    // same.
    EXPECT_EQ(Resources::LoadAsset("../content/configs/rope.asset.json"), nullptr);
    EXPECT_TRUE(log.Contains("Content error in ../content/configs/rope.asset.json: the path is not inside the content folder"));
}

// Each kind of bad content names the file and the field, and what else the
// file holds still loads.
struct BadContentCase {
    // Shown with any failure in the loop, to tell which case it came from.
    const char* label;
    // May hold expectations of its own, such as a null result for a file that cannot be read.
    std::function<void()> load;
    // Matched as part of a log line, so a case may log other errors too.
    const char* error;
    // Runs after load in the same engine state, to check what survived next to the bad part.
    std::function<void()> checkRest;
};

// Gives null unless the active scene has exactly one root, and also when that root has no mover,
// so callers assert on it before reading a field.
TestMover* OnlyMover() {
    Scene* scene = SceneManager::GetActiveScene();
    if (scene == nullptr || scene->rootCount() != 1) return nullptr;
    return scene->GetRootGameObjects()[0]->GetComponent<TestMover>();
}

TEST_F(ContentLoaderTest, BadContentIsReportedAndTheRestLoads) {
    // Two cases load DanglingReference, because that one scene holds both a bad object reference
    // and a bad asset path, and each case looks for one of the errors.
    const BadContentCase cases[] = {
        {"missing file", [] { EXPECT_EQ(Resources::LoadAsset("configs/missing.asset.json"), nullptr); },
         "Content error in configs/missing.asset.json: file not found", [] {}},
        {"malformed JSON", [] { EXPECT_EQ(Resources::LoadAsset("other/malformed.asset.json"), nullptr); },
         "Content error in other/malformed.asset.json: malformed JSON: parse error at line 1, column 51",
         [] { EXPECT_NE(Resources::LoadAsset("configs/rope.asset.json"), nullptr); }},
        {"unknown type", [] { SceneManager::LoadScene("UnknownType"); },
         "Content error in scenes/bad/UnknownType.scene.json at objects[0].components[0].type: unknown type 'NoSuchType'",
         [] {
             // A failed ASSERT returns only from this lambda, so the loop still goes on to the
             // remaining cases.
             ASSERT_NE(OnlyMover(), nullptr);
             EXPECT_FLOAT_EQ(OnlyMover()->speed, 3.0f);
         }},
        {"unknown field", [] { SceneManager::LoadScene("UnknownField"); },
         "Content error in scenes/bad/UnknownField.scene.json at objects[0].components[0]: unknown field 'sped' (nearest: 'speed')",
         [] {
             ASSERT_NE(OnlyMover(), nullptr);
             EXPECT_FLOAT_EQ(OnlyMover()->speed, 3.0f);
         }},
        {"wrong value type", [] { SceneManager::LoadScene("WrongValueType"); },
         "Content error in scenes/bad/WrongValueType.scene.json at objects[0].components[0].speed: expected a number, got string",
         [] {
             ASSERT_NE(OnlyMover(), nullptr);
             // Only the bad field is dropped: label is still read, while speed stays at 0 instead
             // of being converted from the string.
             EXPECT_EQ(OnlyMover()->label, "kept");
             EXPECT_FLOAT_EQ(OnlyMover()->speed, 0.0f);
         }},
        {"dangling reference", [] { SceneManager::LoadScene("DanglingReference"); },
         "Content error in scenes/bad/DanglingReference.scene.json at objects[0].components[0].partner: dangling reference: "
         "no object or component with id 99",
         [] {
             ASSERT_NE(OnlyMover(), nullptr);
             EXPECT_EQ(OnlyMover()->partner.get(), nullptr);
             EXPECT_FLOAT_EQ(OnlyMover()->speed, 3.0f);
         }},
        {"dangling asset path", [] { SceneManager::LoadScene("DanglingReference"); },
         "Content error in scenes/bad/DanglingReference.scene.json at objects[0].components[0].config: dangling reference: "
         "no asset 'configs/missing.asset.json'",
         [] { ASSERT_NE(OnlyMover(), nullptr); }},
        {"malformed scene", [] { EXPECT_EQ(SceneManager::LoadScene("Malformed"), nullptr); },
         "Content error in scenes/bad/Malformed.scene.json: malformed JSON: parse error at line 1, column 38",
         [] {}},
    };
    for (const BadContentCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Scenes and cached assets of the previous case must go first: OnlyMover needs a single
        // root, and a cached asset could hide a load error. Resources is then pointed at the
        // content folder again.
        ResetEngineState();
        Resources::Initialize(kTestContent);
        // Created anew for each case, so an error logged by an earlier one cannot satisfy this
        // check.
        LogCapture log;
        c.load();
        EXPECT_TRUE(log.ContainsSubstring(c.error)) << (log.Texts().empty() ? "(no log)" : log.Texts().front());
        c.checkRest();
    }
}

} // namespace
} // namespace engine::test
