// The overriders: component order and composites, the object overriders'
// lists and writes (identity kept, no change events, emptied while
// playing), TryApplyAllTypes, and cycles cut.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/overriders/object_list_variable_overrider.h"
#include "framework/blackboards/overriders/object_variable_overrider.h"
#include "framework/blackboards/overriders/redirected_variable_blackboard_overrider.h"
#include "framework/blackboards/overriders/vbo_list.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "blackboard_test_support.h"
#include "overrider_test_support.h"

namespace kestrun {
namespace {

using engine::LogCapture;
using engine::SceneObject;
using test_support::AddRecorder;
using test_support::ListedBlackboard;
using test_support::MakeBoard;
using test_support::MakeKey;
using test_support::RecordingOverrider;

class OverriderTest : public ::testing::Test {
protected:
    // A board whose overriders sit on location, with its initial variables.
    ListedBlackboard* Board(std::function<void(ListedBlackboard&)> initial = nullptr) {
        // The initial callback may be left out, and it runs before the location is set. Nothing is
        // overridden yet at this point: the overriders on location apply when the test calls
        // InitializeStandard, so they may be added before or after the board is made.
        return MakeBoard("Board", [&](ListedBlackboard& b) {
            if (initial) initial(b);
            b.SetOverriderLocation(location->transform());
        });
    }

    SceneObject* location = SceneObject::Create("Overriders");
    // Filled by the recorders, which hold on to it. An entry such as "1@Board" gives the name of
    // the recorder and the board it was applied to.
    std::vector<std::string> log;
};

// --- order

TEST_F(OverriderTest, OverridersRunInComponentOrderThroughListsAndRedirections) {
    SceneObject* listed = SceneObject::Create("Listed");
    SceneObject* shared = SceneObject::Create("Shared");
    AddRecorder(location, "1", log);
    auto* list = location->AddComponent<VBOList>();
    // The null in the middle is passed over and does not end the list, so 2b still follows 2a.
    list->Overriders() = {AddRecorder(listed, "2a", log), nullptr, AddRecorder(listed, "2b", log)};
    location->AddComponent<RedirectedVariableBlackboardOverrider>()->SetRedirectionTransform(shared->transform());
    // These are added after the redirection was set up and still run, so the redirected object's
    // overriders are looked up when the overrides are applied.
    AddRecorder(shared, "3a", log);
    AddRecorder(shared, "3b", log);
    location->AddComponent<RedirectedVariableBlackboardOverrider>(); // no redirection: nothing
    AddRecorder(location, "4", log)->SetEnabled(false);              // disabled ones apply too
    // Sits on a child of location and is missing from the expected log, because the search covers
    // the components of the location object itself and not those below it.
    AddRecorder(SceneObject::Create("Child"), "child", log)->transform()->SetParent(location->transform());

    Board()->InitializeStandard();
    EXPECT_EQ(log, (std::vector<std::string>{"1@Board", "2a@Board", "2b@Board", "3a@Board", "3b@Board", "4@Board"}));
}

TEST_F(OverriderTest, TheLaterOverriderWinsIntoTheSameVariableWithoutEvents) {
    auto* target = MakeKey<SceneObjectCVK>("target");
    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second");
    // Kept by the test so that the board's variable can be compared with it afterwards: an
    // overrider must write into this object and not put another in its place.
    auto held = target->CreateVariable(SceneObject::Create("Authored"));
    int changes = 0;
    held->onVariableValueChanged() += [&changes](engine::Ref<SceneObject>) { ++changes; };
    location->AddComponent<ObjectVariableOverrider>()->Add(target, first);
    location->AddComponent<ObjectVariableOverrider>()->Add(target, second);
    auto* board = Board([&](ListedBlackboard& b) { b.Add(*target, held); });

    EXPECT_EQ(board->Get<engine::Ref<SceneObject>>(*target, false).get(), held.get());
    // Both overriders write, first and then second, in the order they were added, so the last
    // value stays. The change counter remains at 0 although the value did change.
    EXPECT_EQ(held->Value().get(), second);
    EXPECT_EQ(changes, 0);
}

// --- the object overriders' lists

TEST_F(OverriderTest, AddReplacesAndMovesTheKeyToTheEnd) {
    auto* a = MakeKey<SceneObjectCVK>("a");
    auto* b = MakeKey<SceneObjectCVK>("b");
    SceneObject* x = SceneObject::Create("x");
    SceneObject* y = SceneObject::Create("y");
    SceneObject* z = SceneObject::Create("z");
    auto* overrider = location->AddComponent<ObjectVariableOverrider>();

    // After the first two calls the list is a, b. Adding a again removes its old entry and appends
    // the new one, giving b, a with z. The two null keys then share one entry that ends up with y,
    // which makes three entries in all.
    overrider->Add(a, x);
    overrider->Add(b, y);
    overrider->Add(a, z);
    overrider->Add(nullptr, x);
    overrider->Add(nullptr, y); // both missing: the same key
    ASSERT_EQ(overrider->InstallList.size(), 3u);
    EXPECT_EQ(overrider->InstallList[0].Key.get(), b);
    EXPECT_EQ(overrider->InstallList[1].Key.get(), a);
    EXPECT_EQ(overrider->InstallList[2].Value.get(), y);
    EXPECT_EQ(overrider->Get(a), z);
    EXPECT_EQ(overrider->Get(MakeKey<SceneObjectCVK>("c")), nullptr);
    overrider->Clear();
    EXPECT_TRUE(overrider->InstallList.empty());
}

// Get returns the very list that was handed in, so a caller who changes it changes what will be
// written. Replacing the list of crowd also moves its entry behind "other".
TEST_F(OverriderTest, AListOverriderHandsOutItsOwnListsAndAnEmptyOneForOthers) {
    auto* crowd = MakeKey<ListSceneObjectCVK>("crowd");
    auto* overrider = location->AddComponent<ObjectListVariableOverrider>();
    auto first = std::make_shared<std::vector<engine::Ref<engine::Object>>>();
    auto second = std::make_shared<std::vector<engine::Ref<engine::Object>>>();

    overrider->AddOrReplace(crowd, first);
    overrider->AddOrReplace(MakeKey<ListSceneObjectCVK>("other"), first);
    overrider->AddOrReplace(crowd, second);
    EXPECT_EQ(overrider->Get(crowd).get(), second.get());
    EXPECT_EQ(overrider->InstallList.back().Key.get(), crowd);

    // An unlisted key yields an empty list and not null, so callers can iterate without a check.
    // Asking must not add an entry, hence the size of 2 afterwards.
    const auto unlisted = overrider->Get(MakeKey<ListSceneObjectCVK>("unlisted"));
    ASSERT_NE(unlisted, nullptr);
    EXPECT_TRUE(unlisted->empty());
    EXPECT_EQ(overrider->InstallList.size(), 2u);
}

// --- the object overriders' writes

TEST_F(OverriderTest, ObjectOverridersWriteOnceWhilePlayingAndEveryTimeInTheEditor) {
    auto* target = MakeKey<SceneObjectCVK>("target");
    auto* crowd = MakeKey<ListSceneObjectCVK>("crowd");
    SceneObject* x = SceneObject::Create("x");
    SceneObject* other = SceneObject::Create("other");
    // Playing is tested first and editing last, so the loop leaves the application in the not
    // playing state when it ends.
    for (bool playing : {true, false}) {
        engine::Application::SetPlaying(playing);
        // Each pass needs new overriders, because those of the playing pass have been emptied by
        // their first write.
        location = SceneObject::Create("Overriders");
        location->AddComponent<ObjectVariableOverrider>()->Add(target, x);
        location->AddComponent<ObjectListVariableOverrider>()->AddOrReplace(
            crowd, std::make_shared<std::vector<engine::Ref<engine::Object>>>(
                       std::vector<engine::Ref<engine::Object>>{x, nullptr, x}));
        auto* board = MakeBoard("Board");
        // Applies the overriders directly and not through InitializeStandard, so that the same
        // ones can be run twice on one board.
        for (VariableBlackboardOverrider* overrider : location->GetComponents<VariableBlackboardOverrider>())
            overrider->ApplyOverrides(*board);
        const auto single = board->Get<engine::Ref<SceneObject>>(*target, false);
        const auto list = board->Get<ListOf<SceneObjectRef>>(*crowd, false);
        ASSERT_NE(single, nullptr);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(single->Value().get(), x);
        // The null in the middle and the repeated x must both arrive: the list is converted
        // element by element, without filtering or merging.
        EXPECT_EQ(*list->Value(), (std::vector<SceneObjectRef>{x, nullptr, x}));

        // Changes both values between the two runs so that a second write can be seen. While
        // playing, other and the empty list stay; in the editor, x and the three elements are
        // written again.
        single->SetValue(other);
        list->SetValue(std::make_shared<std::vector<SceneObjectRef>>());
        for (VariableBlackboardOverrider* overrider : location->GetComponents<VariableBlackboardOverrider>())
            overrider->ApplyOverrides(*board);
        EXPECT_EQ(single->Value().get(), playing ? other : x) << (playing ? "playing" : "editing");
        EXPECT_EQ(list->Value()->size(), playing ? 0u : 3u);
    }
}

TEST_F(OverriderTest, BadEntriesAreSkippedAndTheRestIsWritten) {
    auto* target = MakeKey<SceneObjectCVK>("target");
    auto* crowd = MakeKey<ListSceneObjectCVK>("crowd");
    auto* speed = MakeKey<floatCVK>("speed");
    SceneObject* x = SceneObject::Create("x");
    engine::Object* asset = engine::DataAsset::Create<GenericKey>();
    using Objects = std::vector<engine::Ref<engine::Object>>;

    auto* single = location->AddComponent<ObjectVariableOverrider>();
    // Filled directly, because Add would fold the two entries for target into one and the bad one
    // would be gone. The valid entry comes last to show that the ones before it do not stop the
    // loop.
    single->InstallList = {{nullptr, x}, {target, asset}, {target, x}};
    auto* lists = location->AddComponent<ObjectListVariableOverrider>();
    lists->InstallList = {{speed, std::make_shared<Objects>(Objects{x})},
                          {crowd, std::make_shared<Objects>(Objects{asset})},
                          {crowd, std::make_shared<Objects>(Objects{x})}};

    // Hides the fixture's log of the same name for the rest of this test.
    LogCapture log;
    auto* board = Board();
    board->InitializeStandard();
    // Four entries are bad: a missing key, a key that takes no list, and an asset where a scene
    // object is wanted, once in each overrider. Three errors are expected, so one of them is
    // skipped without a message.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(log.ContainsSubstring("Cannot override speed in Board: not a list key"));
    EXPECT_EQ(board->Get<engine::Ref<SceneObject>>(*target, false)->Value().get(), x);
    EXPECT_EQ(*board->Get<ListOf<SceneObjectRef>>(*crowd, false)->Value(), (std::vector<SceneObjectRef>{x}));
    // The key is rejected before anything is written, so no variable for speed may have been
    // created along the way.
    EXPECT_FALSE(board->HasKey(*speed, false));
}

// --- the two entries

TEST_F(OverriderTest, TryApplyAllTypesGivesTheSceneEntryOnlyToASceneBlackboard) {
    auto* recorder = AddRecorder(location, "r", log);
    recorder->recordInterfaceEntry = true;
    auto* board = MakeBoard("Board");

    recorder->TryApplyAllTypes(nullptr);
    recorder->TryApplyAllTypes(board);
    // In the log, @ marks the scene entry and ~ the interface entry. Null reaches the interface
    // entry alone, while the board gets both, the scene entry first.
    EXPECT_EQ(log, (std::vector<std::string>{"r~none", "r@Board", "r~Board"}));
}

// --- cycles

TEST_F(OverriderTest, CompositesThatLeadBackToThemselvesAreCut) {
    auto* list = location->AddComponent<VBOList>();
    // The list holds itself, and the redirection below points at the object it sits on. Just the
    // branch that loops is cut: the remaining overriders on the object still run, which the
    // recorder shows.
    list->Overriders() = {list};
    location->AddComponent<RedirectedVariableBlackboardOverrider>()->SetRedirectionTransform(location->transform());
    AddRecorder(location, "r", log);

    LogCapture captured;
    Board()->InitializeStandard();
    // The list meets itself twice (directly and through the redirection),
    // the redirection once.
    EXPECT_EQ(captured.Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(captured.ContainsSubstring("leads back to itself"));
    // The recorder runs for the board, and once more through the redirection.
    EXPECT_EQ(log, (std::vector<std::string>{"r@Board", "r@Board"}));
}

} // namespace
} // namespace kestrun
