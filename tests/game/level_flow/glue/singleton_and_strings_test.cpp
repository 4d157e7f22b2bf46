// The lazy singleton (made once, named after its type; a second copy
// removes only itself), the switchable string dictionary, and the
// authored forms of the glue's and the variations' data assets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"
#include "game/level_flow/glue/singleton_mono.h"
#include "game/level_flow/glue/toggled_string_dictionary.h"
#include "game/level_flow/variations/knotwarden_mission_data.h"

namespace game {
namespace {

// Tries the singleton base through a small subclass that counts its valid awakes, then the string
// dictionary on lists built in code, and last the same kinds of asset read from JSON. The
// singleton tests share the static count, so their fixture registers the type and sets the count
// to zero before each one. The dictionary tests build a fresh asset each and read the result
// through GetDictionary and the captured log.
class EditionFront : public SingletonMono<EditionFront> {
public:
    // Static, so it outlives each test; the fixture resets it.
    static inline int validAwakes = 0;
    static void Describe(engine::TypeBuilder<EditionFront>& t) { t.Base<SingletonMono<EditionFront>>(); }

protected:
    // Runs for the instance that is kept and not for a surplus copy, which is why two added
    // components still leave the count at 1.
    void AwakeValidly() override { ++validAwakes; }
};

struct Singleton : ::testing::Test {
    Singleton() {
        // The name registered here is the one the tests expect on the created object and in the
        // log line.
        engine::RegisterType<EditionFront>("EditionFront");
        EditionFront::validAwakes = 0;
    }
};

TEST_F(Singleton, InstanceMakesExactlyOneObjectNamedAfterItsType) {
    // Asked before the first Instance call, and it must not create anything itself: the creation
    // is logged later, inside the capture opened on the next line.
    EXPECT_FALSE(EditionFront::IsInstantiated());
    engine::LogCapture log;
    EditionFront* first = EditionFront::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(EditionFront::Instance(), first);
    EXPECT_TRUE(EditionFront::IsInstantiated());
    EXPECT_EQ(first->sceneObject()->name(), "EditionFront");
    // Compares the whole list, so a second creation by the repeated Instance call would show as an
    // extra line.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"Create singleton object: EditionFront"});
    EXPECT_EQ(EditionFront::validAwakes, 1);
}

TEST_F(Singleton, AnInstancePlacedInTheSceneIsFoundAndASecondCopyRemovesOnlyItsComponent) {
    EditionFront* placed = engine::SceneObject::Create("Ads")->AddComponent<EditionFront>();
    engine::SceneObject* other = engine::SceneObject::Create("Other");
    // The component added first is the one that stays; this later one gives way and takes no valid
    // awake.
    other->AddComponent<EditionFront>();
    engine::Application::Step(1.0f / 30.0f); // destroys run at the end of the frame
    EXPECT_EQ(EditionFront::Instance(), placed);
    EXPECT_EQ(other->GetComponent<EditionFront>(), nullptr);
    EXPECT_EQ(engine::SceneObject::Find("Other"), other) << "the object stays";
    EXPECT_EQ(EditionFront::validAwakes, 1);
    // An object of this name would mean that Instance had built a new one instead of returning the
    // placed component.
    EXPECT_EQ(engine::SceneObject::Find("EditionFront"), nullptr) << "nothing was made";
}

TEST(ToggledStringDictionaryTest, EnabledEntriesInListOrder) {
    auto* strings = engine::DataAsset::Create<ToggledStringDictionary>();
    // Each setup is an enabled flag, a key and a value. The disabled one sits in the middle, so
    // the result shows both that it is skipped and that the entries around it keep their order.
    strings->_stringSetups = {{true, "privacy", "https://a"}, {false, "terms", "https://b"}, {true, "help", "https://c"}};
    auto dictionary = strings->GetDictionary();
    ASSERT_EQ(dictionary.size(), 2u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : dictionary) keys.push_back(key + "=" + value);
    EXPECT_EQ(keys, (std::vector<std::string>{"privacy=https://a", "help=https://c"}));
    EXPECT_EQ(strings->_stringSetups[1].DefineColor(), engine::Color::White());
}

// A repeated key among enabled entries is not fatal. The later entry is dropped with an error that
// gives the asset's name and the entry's index counted from zero, here 1.
TEST(ToggledStringDictionaryTest, ARepeatedEnabledKeyIsReportedAndTheFirstValueKept) {
    auto* strings = engine::DataAsset::Create<ToggledStringDictionary>();
    strings->SetName("PrivacyLinks");
    strings->_stringSetups = {{true, "privacy", "https://a"}, {true, "privacy", "https://b"}, {true, "help", "https://c"}};
    engine::LogCapture log;
    auto dictionary = strings->GetDictionary();
    // Three enabled entries less one repeat leave two. The "help" entry comes after the repeat, so
    // the size also shows that reading goes on past it.
    EXPECT_EQ(dictionary.size(), 2u);
    EXPECT_EQ(*dictionary.Find("privacy"), "https://a");
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{
                  "ToggledStringDictionary PrivacyLinks: _stringSetups[1] repeats the key \"privacy\"; the first value is kept."});
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST(GlueContentTest, TheAuthoredFormsRead) {
    engine::Resources::Initialize("tests/game/level_flow/data/glue");
    // Opened before the first load, so that a field the reader complains about in either asset
    // fails the last check.
    engine::LogCapture log;
    auto* links = engine::Resources::Load<ToggledStringDictionary>("assets/PrivacyLinks.asset.json");
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(links->GetDictionary().size(), 2u);
    auto* scenario = engine::Resources::Load<KnotwardenMissionData>("assets/Level7S.asset.json");
    ASSERT_NE(scenario, nullptr);
    EXPECT_TRUE(scenario->IsScenarioLevel);
    EXPECT_EQ(scenario->StopTargetType, 6);
    EXPECT_EQ(scenario->FailCountForDarkerTutorial, 10);
    // The scenario asset refers to another level's asset. The pointer is asserted first because
    // the next line reads through it.
    ASSERT_NE(scenario->NormalLevelData.get(), nullptr);
    EXPECT_EQ(scenario->NormalLevelData->SceneName, "Level7");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace game
