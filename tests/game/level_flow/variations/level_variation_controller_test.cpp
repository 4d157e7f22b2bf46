// The variation controller: which variation a number selects, what an
// applied variation changes (level list, missions, store and map data,
// item blackboards), the unchanged re-check at a level start, the one-shot
// handlers after the remote values, and short arrays.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "game/level_flow/tutorials/tutorial_missions.h"
#include "game/level_flow/variations/level_variation_controller.h"
#include "studio/data/data_assets.h"
#include "variation_world.h"

namespace game {
namespace {

using namespace test_support;

// Puts a controller with three variations between a main blackboard, two item blackboards and
// recording service doubles. Tests set the variation number, raise a signal or call Initialize,
// and read what reached the level list, the boards and the call log.
struct Variations : ::testing::Test {
    VariationServicesDouble services;
    MainBoard main;
    kestrun::intCVK* variationKey = main.Put<kestrun::intCVK>("LevelVariation", 0);
    StoreDataCVK* unlockKey = main.Put<StoreDataCVK>("ActiveUnlocks", engine::Ref<engine::Object>());
    StoreDataCVK* iconsKey = main.Put<StoreDataCVK>("ActiveIcons", engine::Ref<engine::Object>());
    StoreDataCVK* keeperKey = main.Put<StoreDataCVK>("Representations", engine::Ref<engine::Object>());
    StoreDataCVK* vehiclesKey = main.Put<StoreDataCVK>("ActiveVehicles", engine::Ref<engine::Object>());
    MissionDictionaryDataCVK* missionsKey =
        main.Put<MissionDictionaryDataCVK>("ActiveMissions", engine::Ref<velmor::MissionDictionaryData>());
    // These two keys are not put on the main board; their values live on each item's own
    // blackboard.
    kestrun::intCVK* itemLevelKey = MakeKey<kestrun::intCVK>("UnlockLevel");
    kestrun::floatCVK* itemCostKey = MakeKey<kestrun::floatCVK>("Cost");
    kestrun::EventSignalContainer<>* remoteSet = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    kestrun::EventSignalContainer<>* mainUI = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    kestrun::EventSignalContainer<>* gameStarted = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    kestrun::EventSignalContainer<>* refreshMarket = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    LevelListConfig* levelList = engine::DataAsset::Create<LevelListConfig>();
    ItemKeeper* keeper = nullptr;
    kestrun::VariableBlackboard* car = engine::SceneObject::Create("Car")->AddComponent<kestrun::VariableBlackboard>();
    kestrun::VariableBlackboard* plane = engine::SceneObject::Create("Plane")->AddComponent<kestrun::VariableBlackboard>();
    std::vector<ItemCostTable*> costs;
    LevelVariationController* controller = nullptr;
    int refreshes = 0;

    Variations() {
        RegisterDoubles();
        // Created here and not in the member initializer, so that RegisterDoubles has run first.
        keeper = engine::DataAsset::Create<ItemKeeper>();
        keeper->items = {{"Vehicle=Car", car}, {"Vehicle=Plane", plane}};
        main.board->SetValueOrCreateNewAndSet(*keeperKey, engine::Boxed::Of(engine::Ref<engine::Object>(keeper)));
        car->SetValueOrCreateNewAndSet(*itemLevelKey, engine::Boxed::Of(0));
        car->SetValueOrCreateNewAndSet(*itemCostKey, engine::Boxed::Of(0.0f));
        plane->SetValueOrCreateNewAndSet(*itemLevelKey, engine::Boxed::Of(0)); // no cost variable
        // A single scene, so Applied() gives -1 until a variation has put its two missions in the
        // list.
        levelList->SetLevelScenes({"Start"});
        refreshMarket->Register(kestrun::Action<>([this] { ++refreshes; }));

        engine::SceneObject* object = engine::SceneObject::Create("Variations");
        object->SetActive(false);
        controller = object->AddComponent<LevelVariationController>();
        controller->SetRemoteDataSignal = remoteSet;
        controller->OnMainUIInitializedSignal = mainUI;
        controller->GameStartedEvent = gameStarted;
        controller->RefreshMarketSignal = refreshMarket;
        main.Bind(controller->LevelVariationData, variationKey);
        main.Bind(controller->ActiveItemUnlockLevelDictionaryData, unlockKey);
        main.Bind(controller->ActiveLevelMapIconDictionaryData, iconsKey);
        main.Bind(controller->RepresentationListData, keeperKey);
        main.Bind(controller->VehicleMarketRepresentationListData, vehiclesKey);
        main.Bind(controller->ActiveMissionDictionaryData, missionsKey);
        controller->ItemLevelCVK = itemLevelKey;
        controller->ItemCostCVK = itemCostKey;
        controller->LevelList = levelList;
        // The variation used for a number outside 0 to 2, such as 3 or -1.
        controller->DefaultIndex = 1;
        for (int v = 0; v < 3; ++v) AddVariation(v);
        object->SetActive(true);
    }
    // Adds one entry to each of the controller's five arrays, so that index v means the same
    // variation in all of them. The values grow with v to tell the variations apart: v = 2 gives
    // scenes A2 and B2, car level 7, plane level 11 and car cost 300. The keeper has no item for
    // the boat entry.
    void AddVariation(int v) {
        const std::string n = std::to_string(v);
        KnotwardenMissionData* first = Mission("A" + n);
        first->FailCountForSingleTutorial = 3 + v;
        controller->MissionDictionaryDatas.push_back(Missions({{1, first}, {2, Mission("B" + n)}}));
        auto* unlocks = engine::DataAsset::Create<UnlockLevels>();
        unlocks->entries = {{5 + v, "Vehicle=Car"}, {9 + v, "Vehicle=Plane"}, {12, "Vehicle=Boat"}};
        controller->ItemLevelUnlockKeys.push_back(unlocks);
        auto* cost = engine::DataAsset::Create<ItemCostTable>();
        cost->costs = {{"Vehicle=Car", 100 * (v + 1)}, {"Vehicle=Plane", 7}};
        costs.push_back(cost);
        controller->ItemCosts.push_back(cost);
        auto* vehicles = engine::DataAsset::Create<velmor::ObjectData>();
        vehicles->SetName("Vehicles" + n);
        controller->VehicleStoreRepresentations.push_back(engine::Ref<engine::Object>(vehicles));
        auto* icons = engine::DataAsset::Create<velmor::IntSpriteDictionaryData>();
        controller->MapIconDatas.push_back(engine::Ref<engine::Object>(icons));
    }
    // Writes through the board's variable, so a change handler watching the number can react
    // within this call.
    void SetVariation(int v) { main.board->Get(*variationKey, false)->SetValue(v); }
    engine::Object* Held(StoreDataCVK* key) { return main.board->Get(*key, false)->Value().get(); }
    // Reads the variation back from the last character of the first scene name, so "A2" gives 2.
    // This works for single digits only, and a list that does not hold exactly two scenes gives
    // -1.
    int Applied() const {
        const auto& scenes = levelList->LevelScenes();
        return scenes.size() == 2 ? scenes[0].back() - '0' : -1;
    }
};

TEST_F(Variations, TheVariationNumberTable) {
    struct Case {
        int number, applied;
    };
    // The same controller goes through all the cases, each starting from what the one before
    // applied. 3 is one past the last index and falls back to 1, and -1 then has to stay there.
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{3, 1}, Case{-1, 1}}) {
        SetVariation(c.number);
        controller->Initialize();
        EXPECT_EQ(Applied(), c.applied) << c.number;
        EXPECT_EQ(controller->previousIndex, c.applied) << c.number;
    }
}

TEST_F(Variations, AnAppliedVariationSetsTheListMissionsStoreAndMap) {
    SetVariation(2);
    engine::LogCapture log;
    remoteSet->Raise();
    EXPECT_EQ(levelList->LevelScenes(), (std::vector<std::string>{"A2", "B2"}));
    EXPECT_EQ(main.board->Get(*missionsKey, false)->Value().get(), controller->MissionDictionaryDatas[2].get());
    EXPECT_EQ(Held(unlockKey), controller->ItemLevelUnlockKeys[2].object());
    EXPECT_EQ(Held(vehiclesKey), controller->VehicleStoreRepresentations[2].get());
    EXPECT_EQ(Held(iconsKey), controller->MapIconDatas[2].get());
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(log.Contains("Level variation index changed 2"));
    EXPECT_TRUE(log.Contains("selected store list : Vehicles2"));
    // Compares the whole log, so the order counts and a repeated request would fail as well.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"push view", "banner"}));

    // The items the keeper knows get their unlock level and, where both exist, their cost.
    EXPECT_EQ(costs[2]->cacheUpdates, 1);
    // The car's entry is 5 + v, which is 7 for variation 2; the plane's is 9 + v, which is 11.
    EXPECT_EQ(car->Get(*itemLevelKey, false)->Value(), 7);
    EXPECT_FLOAT_EQ(car->Get(*itemCostKey, false)->Value(), 300.0f);
    EXPECT_EQ(plane->Get(*itemLevelKey, false)->Value(), 11);
    // The table does hold a cost of 7 for the plane, but its blackboard has no cost variable and
    // none may be created for it.
    EXPECT_FALSE(plane->HasKey(*itemCostKey, false));

    // The tutorial checks read the active missions through the controller.
    ASSERT_TRUE(TutorialMissions::Find(1).has_value());
    // 3 + v for mission A2, so the 5 shows that the lookup goes to the missions of variation 2 and
    // not to those of another.
    EXPECT_EQ(TutorialMissions::Find(1)->FailCountForSingleTutorial, 5);
    EXPECT_FALSE(TutorialMissions::Find(3).has_value());
}

TEST_F(Variations, ALevelStartWithAnUnchangedNumberOnlyAsksForThePushView) {
    SetVariation(2);
    remoteSet->Raise();
    services.calls.clear();
    refreshes = 0;
    // A marker that applying the variation would replace with A2 and B2, so finding it afterwards
    // proves that the list was left alone.
    levelList->SetLevelScenes({"Touched"});
    gameStarted->Raise();
    EXPECT_EQ(services.calls, std::vector<std::string>{"push view"});
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(levelList->LevelScenes(), std::vector<std::string>{"Touched"});
}

TEST_F(Variations, AfterTheRemoteValuesTheFirstChangeAppliesOnceAndTheMainUIRefreshesTheStoreOnce) {
    // The number is still 0 here, so variation 0 is applied at once; the same signal also starts
    // the watch on the number that the next change uses.
    remoteSet->Raise();
    remoteSet->Raise(); // values arriving twice still watch the number once
    ASSERT_EQ(Applied(), 0);
    refreshes = 0;
    SetVariation(2);
    EXPECT_EQ(Applied(), 2);
    EXPECT_EQ(refreshes, 1);
    SetVariation(0);
    EXPECT_EQ(Applied(), 2) << "the change handler is one-shot";
    mainUI->Raise();
    mainUI->Raise();
    // One refresh came from the change to 2 and one from the first main UI signal; the second main
    // UI signal adds none.
    EXPECT_EQ(refreshes, 2);
    // The level start's re-check still follows the number.
    gameStarted->Raise();
    EXPECT_EQ(Applied(), 0);
}

TEST_F(Variations, AShortArrayIsLoggedAndTheRestOfTheVariationApplies) {
    // Leaves indexes 0 and 1 for the icons, and the next line leaves only index 0 for the costs,
    // so variation 2 is missing from both while its missions, unlock levels and vehicles are still
    // there.
    controller->MapIconDatas.resize(2);
    controller->ItemCosts.resize(1);
    SetVariation(2);
    engine::LogCapture log;
    controller->Initialize();
    EXPECT_EQ(Applied(), 2);
    EXPECT_TRUE(log.ContainsSubstring("MapIconDatas has no entry 2"));
    EXPECT_TRUE(log.ContainsSubstring("ItemCosts has no entry 2"));
    // The unlock table does have an entry for variation 2, which would give the car 7, but the
    // missing cost table holds back the levels too.
    EXPECT_EQ(car->Get(*itemLevelKey, false)->Value(), 0) << "the item blackboards wait for a complete variation";
    EXPECT_EQ(refreshes, 1);
}

TEST_F(Variations, ADestroyedControllerLeavesItsSignalsAndTheMissionQuestions) {
    // Applies variation 0 and starts the one-shot handlers, so the destruction has live
    // registrations to remove. The raises and the number change at the end would each reach a
    // handler that was left behind.
    remoteSet->Raise();
    engine::Object::DestroyImmediate(controller->sceneObject());
    EXPECT_EQ(TutorialMissions::Current(), nullptr);
    refreshes = 0;
    remoteSet->Raise();
    gameStarted->Raise();
    SetVariation(2);
    EXPECT_EQ(refreshes, 0);
}

} // namespace
} // namespace game

namespace game {
namespace {

// The controller as a scene authors it: every field read from content.
TEST(VariationContentTest, AnAuthoredControllerAppliesTheRemoteVariation) {
    using engine::Resources;
    test_support::RegisterDoubles();
    Resources::Initialize("tests/game/level_flow/data/glue");
    test_support::VariationServicesDouble services;
    engine::LogCapture log;
    ASSERT_NE(engine::SceneManager::LoadScene("Variations"), nullptr);
    auto* main = engine::SceneObject::Find("Main")->GetComponent<kestrun::VariableBlackboard>();
    // Loads a key asset by its short name; the callers cast it to the key type they expect.
    auto key = [](const std::string& id) { return Resources::Load("keys/" + id + ".asset.json"); };
    // The number is on the board before the remote signal is raised, because that signal is what
    // makes the controller read it.
    main->SetValueOrCreateNewAndSet(*dynamic_cast<kestrun::intCVK*>(key("LevelVariation")), engine::Boxed::Of(1));
    // Gives the store and map keys an empty reference to start from, so the board already has a
    // variable for each when the variation is applied.
    for (const char* id : {"ActiveUnlocks", "ActiveIcons", "Representations", "ActiveVehicles"})
        main->SetValueOrCreateNewAndSet(*dynamic_cast<StoreDataCVK*>(key(id)), engine::Boxed::Of(engine::Ref<engine::Object>()));
    auto* missionsKey = dynamic_cast<MissionDictionaryDataCVK*>(key("ActiveMissions"));
    main->SetValueOrCreateNewAndSet(*missionsKey, engine::Boxed::Of(engine::Ref<velmor::MissionDictionaryData>()));

    Resources::Load<kestrun::EventSignalContainer<>>("events/RemoteSet.asset.json")->Raise();
    auto* list = Resources::Load<LevelListConfig>("variations/LevelList.asset.json");
    EXPECT_EQ(list->LevelScenes(), std::vector<std::string>{"A1"});
    // Compares addresses: the board has to hold the very asset that loading this path returns, not
    // an equal copy.
    EXPECT_EQ(main->Get(*missionsKey, false)->Value().get(),
              Resources::Load<velmor::MissionDictionaryData>("variations/Missions1.asset.json"));
    // Without a keeper there are no item blackboards to update. The log entry reports this, while
    // the level list and the missions checked above were still applied.
    EXPECT_TRUE(log.ContainsSubstring("RepresentationListData holds no representation keeper"))
        << "no keeper is authored here";
    EXPECT_EQ(services.Count("banner"), 1);
}

} // namespace
} // namespace game
