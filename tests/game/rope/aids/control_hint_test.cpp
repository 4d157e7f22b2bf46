// The hint button's task over its global blackboards: the stored stock under
// "RemainingHint", spending it, the video offer at an empty stock and the
// tint by the tutorial controller's availability flag.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_blackboard.h"
#include "engine/graph/graph_owner.h"
#include "engine/graph/graph_variable.h"
#include "engine/save/save_game_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "game/rope/aids/control_hint.h"
#include "studio/data/data_assets.h"
#include "studio/events/game_event.h"

namespace game {
namespace {

template <class T>
T* Asset() {
    return engine::DataAsset::Create<T>();
}

// Id and asset name get the same text, so the key can be recognised in a message by either one.
template <class Key>
Key* MakeKey(const std::string& id) {
    auto* key = Asset<Key>();
    key->SetOwnID(id);
    key->SetName(id);
    return key;
}

// Gives the key its id, creates a board on an object of the same name and registers the pair
// globally. The task is handed only keys, so this registration is what lets it find the values;
// the returned pointer lets a test change them later.
kestrun::VariableBlackboard* Board(kestrun::BlackboardKey* key, const std::string& id) {
    key->SetVariableConfigKeyID(id);
    auto* board = engine::SceneObject::Create(id)->AddComponent<kestrun::VariableBlackboard>();
    kestrun::GlobalBlackboardKeeper::Add(key, board);
    return board;
}

struct HintButton : ::testing::Test {
    kestrun::BlackboardKey* adsKey = Asset<kestrun::BlackboardKey>();
    kestrun::BlackboardKey* remoteKey = Asset<kestrun::BlackboardKey>();
    kestrun::BlackboardKey* uiKey = Asset<kestrun::BlackboardKey>();
    kestrun::boolCVK* rvAvailableKey = MakeKey<kestrun::boolCVK>("RVAvailable");
    kestrun::intCVK* perRVKey = MakeKey<kestrun::intCVK>("HintCountPerRV");
    kestrun::SceneObjectCVK* holderKey = MakeKey<kestrun::SceneObjectCVK>("HintButtonHolder");
    kestrun::SceneObjectCVK* iconKey = MakeKey<kestrun::SceneObjectCVK>("HintRVIcon");
    kestrun::VariableBlackboard* ads = nullptr;
    kestrun::VariableBlackboard* remote = nullptr;
    velmor::BoolData* available = Asset<velmor::BoolData>();
    velmor::IntData* stock = Asset<velmor::IntData>();
    velmor::GameEvent* requestHint = Asset<velmor::GameEvent>();
    velmor::GameEvent* noHint = Asset<velmor::GameEvent>();
    engine::SceneObject* icon = engine::SceneObject::Create("RVIcon");
    engine::TextLabel* text = engine::SceneObject::Create("Count")->AddComponent<engine::TextLabel>();
    engine::Button* button = engine::SceneObject::Create("HintButton")->AddComponent<engine::Button>();
    engine::Image* image = engine::SceneObject::Create("HintImage")->AddComponent<engine::Image>();
    engine::GraphOwner* graph = nullptr;
    ControlHint task;
    int hintRequests = 0;
    int noHintRaises = 0;

    HintButton() {
        engine::Application::SetPlaying(true);
        // Removes a count left under this key, so each test starts like a first install. A test
        // that needs a saved stock writes one before it runs the task.
        engine::SaveGameStore::DeleteKey(ControlHint::kRemainingHintKey, ControlHint::kSaveFile);
        ads = Board(adsKey, "Ads");
        remote = Board(remoteKey, "Remote");
        auto* ui = Board(uiKey, "GameplayUI");
        // The starting values are no video available and 3 hints per video. Both variables must be
        // created here, because SetRV and the tests fetch them with Get and dereference the result
        // unchecked.
        ads->SetValueOrCreateNewAndSet(*rvAvailableKey, engine::Boxed::Of(false));
        remote->SetValueOrCreateNewAndSet(*perRVKey, engine::Boxed::Of(3));
        ui->SetValueOrCreateNewAndSet(*holderKey, engine::Boxed::Of(engine::Ref<engine::SceneObject>(engine::SceneObject::Create("Holder"))));
        ui->SetValueOrCreateNewAndSet(*iconKey, engine::Boxed::Of(engine::Ref<engine::SceneObject>(icon)));
        available->SetData(true);
        // Both listeners capture the fixture and only count up, so a test can tell a granted hint
        // from a refused one by which counter moved.
        requestHint->AddInstantListener([this](engine::Boxed) { ++hintRequests; });
        noHint->AddInstantListener([this](engine::Boxed) { ++noHintRaises; });

        // The graph that asks for the video answers the task's named event.
        engine::SceneObject* object = engine::SceneObject::Create("HintGraph");
        // The variable starts out false and has to exist before the graph runs, as the SetVariable
        // node writes it by name and RVRequested reads it by the same name.
        object->AddComponent<engine::GraphBlackboard>()->AddVariable("rvRequested", engine::TypeOf<bool>());
        graph = object->AddComponent<engine::GraphOwner>();
        // Two nodes are enough: the named event leads straight to writing true into rvRequested.
        // The event name has to match the text given to RequestRVEvent below, or a press would
        // pass unnoticed.
        graph->SetGraphAsset(engine::GraphAsset::Parse(R"({"nodes": [
            {"id": "e", "class": "OnEvent", "fields": {"eventName": "RequestHintRV"}},
            {"id": "s", "class": "SetVariable", "type": "Boolean", "fields": {"name": "rvRequested"}, "constants": {"Value": true}}],
          "connections": [{"from": "e", "output": "Out", "to": "s", "input": "In"}]})", "hint.graph.json"));
        graph->StartGraph();
        // The task sends its named event through the graph it is given, so it must be this one for
        // the OnEvent node to hear it.
        task.SetGraph(graph->graph());

        task.HintAvailableData = available;
        task.RemainingHintCountData = stock;
        task.HintUnlocked.SetValue(true);
        task.BlackboardKey = adsKey;
        task.RVAvailableDataCVK = rvAvailableKey;
        task.RequestRVEvent.SetValue("RequestHintRV");
        task.RemoteConfigBlackboardKey = remoteKey;
        task.HintCountPerRVCVK = perRVKey;
        task.GemaplayUIBlackboardKey = uiKey;
        task.HintButtonHolderCVK = holderKey;
        task.HintRVIconCVK = iconKey;
        task.RemainingHintText.SetValue(text);
        task.ActiveColor = engine::Color::Green();
        task.DeActiveColor = engine::Color::Red();
        task.HintButton.SetValue(button);
        task.Images = {image};
        task.RequestHintEvent = requestHint;
        task.NoHintAvailableEvent = noHint;
    }

    // The fallback of -100 cannot be mistaken for a real stock: a missing entry shows up as -100,
    // while a stored empty stock shows up as 0.
    int Stored() const { return engine::SaveGameStore::Load(ControlHint::kRemainingHintKey, ControlHint::kSaveFile, -100); }
    bool RVRequested() const {
        return graph->sceneObject()->GetComponent<engine::GraphBlackboard>()->FindVariable<bool>("rvRequested")->Read();
    }
    // Changes the blackboard value and nothing else. The task picks the change up in its Update,
    // so a test has to call that before looking at the tint.
    void SetRV(bool on) { ads->Get(*rvAvailableKey, false)->SetValue(on); }
    // Invokes the click event directly, so a press reaches whatever listeners the task has added
    // and needs no pointer input.
    void Press() { button->onClick.Invoke(); }
};

TEST_F(HintButton, AFirstInstallStartsWithTheHintsOfOneVideoAndSpendsThemOneByOne) {
    EXPECT_FALSE(engine::SaveGameStore::HasKey("RemainingHint", ControlHint::kSaveFile));
    task.Execute();
    // With nothing saved, the stock is taken from the remote count per video. The saved value, the
    // data asset and the label must all agree on that 3.
    EXPECT_EQ(Stored(), 3);
    EXPECT_EQ(stock->Data(), 3);
    EXPECT_EQ(text->text, "3");
    EXPECT_EQ(image->color, engine::Color::Green());

    engine::LogCapture log;
    // One press raises the request and spends one hint, 3 to 2. The log line carries the count
    // after spending, so it also says 2.
    Press();
    EXPECT_EQ(hintRequests, 1);
    EXPECT_EQ(Stored(), 2);
    EXPECT_EQ(text->text, "2");
    EXPECT_TRUE(log.Contains("Hint Wanted 2"));
    Press();
    Press();
    EXPECT_EQ(hintRequests, 3);
    EXPECT_EQ(Stored(), 0);
    // The presses ran 3, 2, 1, 0. At 0 the count label is switched off and the icon takes its
    // place.
    EXPECT_FALSE(text->sceneObject()->activeSelf()) << "the empty stock shows the video icon";
    EXPECT_TRUE(icon->activeSelf());
}

TEST_F(HintButton, WithHintsInStockButNoneAvailableAPressSpendsNothing) {
    task.Execute();
    // Neither Execute nor Update follows this change, so the red tint can come only from the task
    // listening to the flag.
    available->SetData(false);
    EXPECT_EQ(image->color, engine::Color::Red()) << "the flag's change tints the button";
    Press();
    EXPECT_EQ(noHintRaises, 1);
    EXPECT_EQ(hintRequests, 0);
    EXPECT_EQ(Stored(), 3);
}

TEST_F(HintButton, AnEmptyStockOffersAVideoAndAPaidVideoRefillsIt) {
    // A saved 0 is not the same as no save: it must stay 0 and not be topped up with the 3 hints
    // of a first install.
    engine::SaveGameStore::Save(ControlHint::kRemainingHintKey, 0, ControlHint::kSaveFile);
    task.Execute();
    EXPECT_EQ(stock->Data(), 0);
    // The availability flag is still true here, so the red shows that with an empty stock the tint
    // follows the video and not that flag.
    EXPECT_EQ(image->color, engine::Color::Red()) << "no video yet";
    // With no stock and no video a press has no effect at all. Even the "no hint" event stays
    // silent, as that one belongs to a stock that cannot be used right now.
    Press();
    EXPECT_EQ(noHintRaises, 0);
    EXPECT_FALSE(RVRequested()) << "no video to show";

    SetRV(true);
    engine::LogCapture log;
    // Update compares the blackboard with what the task saw before, logs the change and repaints
    // the button. Until it runs, the button keeps its red tint.
    task.Update();
    EXPECT_TRUE(log.Contains("Rv availability changed : True"));
    EXPECT_EQ(image->color, engine::Color::Green());
    EXPECT_TRUE(icon->activeSelf());
    Press();
    // The press only asks the graph for the video. The hint request stays at 0, because the stock
    // is filled later, once the video has paid.
    EXPECT_TRUE(RVRequested());
    EXPECT_EQ(hintRequests, 0);

    task.HintPointGained.SetValue(true); // the graph's video paid
    // The reward is collected by the next Execute, 0 + 3 = 3, which also clears the flag. Left on,
    // the flag would count as another paid video the next time the task runs.
    task.Execute();
    EXPECT_EQ(Stored(), 3);
    EXPECT_FALSE(task.HintPointGained.Value());
    EXPECT_EQ(text->text, "3");
}

TEST_F(HintButton, TamperedAndNegativeCountsNeverMakeANegativeStock) {
    // Both sources are negative at once: the saved count of -7 is raised to 0 on loading, and the
    // -5 per video must not pull it down again when the reward is added.
    engine::SaveGameStore::Save(ControlHint::kRemainingHintKey, -7, ControlHint::kSaveFile);
    remote->Get(*perRVKey, false)->SetValue(-5);
    task.Execute();
    EXPECT_EQ(stock->Data(), 0);
    task.HintPointGained.SetValue(true);
    task.Execute();
    EXPECT_EQ(stock->Data(), 0);
}

TEST_F(HintButton, ALockedHintFeatureDoesNothing) {
    // The lock is set before Execute, so the task gives up before it touches the save or the
    // button. That is why no entry appears and the press is not heard.
    task.HintUnlocked.SetValue(false);
    task.Execute();
    EXPECT_FALSE(engine::SaveGameStore::HasKey("RemainingHint", ControlHint::kSaveFile));
    Press();
    // Both counters only ever go up, so a sum of 0 means that neither event was raised.
    EXPECT_EQ(hintRequests + noHintRaises, 0);
}

} // namespace
} // namespace game
