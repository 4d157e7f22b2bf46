// The HUD's small components: pointer enter and exit through the engine's
// UI, the canvas camera from a variable, the ending blink, the haptic
// effect's tag filter, the placeholder game mode and the sprite-dictionary
// key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input_source.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/engine_keys.h"
#include "game/level_flow/hud/dummy.h"
#include "game/level_flow/hud/hud_keys.h"
#include "game/level_flow/hud/image_ending_blink_animation.h"
#include "game/level_flow/hud/instant_haptic_effect.h"
#include "game/level_flow/hud/pointer_enter_exit_behaviour.h"
#include "game/level_flow/hud/set_canvas_camera.h"

namespace game::test {
namespace {

// Puts each component on a small scene, then either calls its game-mode hook directly or steps the
// application so that the engine calls it. The two helpers supply the keys and globally registered
// boards through which components find their variables. The active scene, mouse position, playing
// flag and haptics support are process-wide, so a test sets those it relies on before it acts.
// Timed behaviour is checked by counting fixed frames of 0.02 s.
template <class Key>
Key* MakeKey(const std::string& id) {
    auto* key = engine::DataAsset::Create<Key>();
    key->SetOwnID(id);
    key->SetName(id);
    return key;
}

// Makes a board on an object of its own and registers it under a new key. The board is the return
// value and the key comes back through the reference, overwriting whatever pointer the caller
// passed. A component given that key and the Global option reads from this board.
kestrun::VariableBlackboard* GlobalBoard(const std::string& id, kestrun::BlackboardKey*& key) {
    key = engine::DataAsset::Create<kestrun::BlackboardKey>();
    key->SetVariableConfigKeyID(id);
    auto* board = engine::SceneObject::Create(id)->AddComponent<kestrun::VariableBlackboard>();
    kestrun::GlobalBlackboardKeeper::Add(key, board);
    return board;
}

// --- pointer enter and exit

struct PointerJournal {
    std::vector<std::string> lines;
    void Enter(engine::PointerEventData) { lines.push_back("enter"); }
    void Exit(engine::PointerEventData) { lines.push_back("exit"); }
};

TEST(PointerEnterExitBehaviour, TheUiPointerNotificationsReachTheSubscribedCallbacks) {
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("ui"));
    // With a screen of 1000 by 1000 the centred area of 100 units spans 450 to 550 on both axes,
    // so (500, 500) lies inside it and (900, 900) outside.
    engine::Screen::SetResolution(1000, 1000);
    engine::SceneObject::Create("events")->AddComponent<engine::EventSystem>();
    engine::SceneObject* canvas = engine::SceneObject::CreateUI("canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    engine::SceneObject* area = engine::SceneObject::CreateUI("console corner"); // centred, 100 units square
    area->transform()->SetParent(canvas->transform(), false);
    // Gives the raycaster a graphic to hit; the behaviour itself draws nothing here.
    area->AddComponent<engine::Image>();
    auto* behaviour = area->AddComponent<PointerEnterExitBehaviour>();
    // The event system handles the pointer as frames run, so a new position has an effect only
    // after the step that follows it.
    auto mouseAt = [](float x, float y) {
        engine::InputSource::SetMousePosition({x, y});
        engine::Application::Step(0.02f);
    };
    mouseAt(900, 900); // nobody listens yet: nothing runs
    // Crosses the area once with no subscriber, so that empty callback lists are exercised and the
    // pointer is outside again before the journal starts.
    mouseAt(500, 500);
    mouseAt(900, 900);

    PointerJournal journal;
    behaviour->onPointerEnter += kestrun::Action<engine::PointerEventData>(&journal, &PointerJournal::Enter);
    behaviour->onPointerExit += kestrun::Action<engine::PointerEventData>(&journal, &PointerJournal::Exit);
    mouseAt(500, 500);
    mouseAt(900, 900);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter", "exit"}));

    // Removal goes by equality: a newly built action with the same object and method takes off the
    // one added earlier. The exit callback stays, so the next crossing adds "exit" alone.
    behaviour->onPointerEnter -= kestrun::Action<engine::PointerEventData>(&journal, &PointerJournal::Enter);
    mouseAt(500, 500);
    mouseAt(900, 900);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter", "exit", "exit"}));
}

// --- canvas camera

TEST(SetCanvasCamera, GivesTheCanvasTheCameraOfItsVariableWhenPrepared) {
    kestrun::BlackboardKey* referencesKey = nullptr;
    kestrun::VariableBlackboard* references = GlobalBoard("References", referencesKey);
    auto* cameraKey = MakeKey<kestrun::CameraCVK>("LevelCamera");
    auto* camera = engine::SceneObject::Create("LevelCamera")->AddComponent<engine::Camera>();
    // Boxed as a Ref to the camera, the form in which the board keeps the value of a camera key.
    references->SetValueOrCreateNewAndSet(*cameraKey, engine::Boxed::Of(engine::Ref<engine::Camera>(camera)));
    auto* canvas = engine::SceneObject::CreateUI("Hud")->AddComponent<engine::Canvas>();
    auto* setter = canvas->sceneObject()->AddComponent<SetCanvasCamera>();
    setter->canvas = canvas;
    // The field is resolved from three parts: the variable's key, the key of the board that holds
    // it and the option that sends the lookup to the global boards.
    setter->cameraData.Key = cameraKey;
    setter->cameraData.BlackboardKey = referencesKey;
    setter->cameraData.Options = kestrun::VariableFieldOptions::Global;

    EXPECT_EQ(canvas->worldCamera.get(), nullptr);
    // The assignment happens in this hook. Adding the component and filling its fields leaves the
    // canvas without a camera, as the check before it shows.
    setter->OnApplicationPrepare(false);
    EXPECT_EQ(canvas->worldCamera.get(), camera);
}

// --- ending blink

TEST(ImageEndingBlinkAnimation, BlinksFromTheEndingUntilTheEnd) {
    engine::Application::SetPlaying(true);
    auto* image = engine::SceneObject::CreateUI("Timer")->AddComponent<engine::Image>();
    image->color = engine::Color::White();
    auto* blink = image->sceneObject()->AddComponent<ImageEndingBlinkAnimation>();
    blink->image_ = image;
    blink->_toColor = engine::Color::Red();
    // Ten frames of 0.02 s make one duration, the way from the image's own colour to the blink
    // colour. Another ten bring it back.
    blink->_blinkDuration = 0.2f;

    blink->OnGameModeEnding(false);
    for (int i = 0; i < 10; ++i) engine::Application::Step(0.02f);
    // Between white and red the red channel stays at 1 and green falls from 1 to 0, so green tells
    // how far the blink has come.
    EXPECT_NEAR(image->color.g, 0.0f, 1e-3f) << "at the blink colour after one duration";
    for (int i = 0; i < 10; ++i) engine::Application::Step(0.02f);
    EXPECT_NEAR(image->color.g, 1.0f, 1e-3f) << "and back";
    // 25 frames are two and a half durations, which leaves the image partway between the colours.
    // A blink that kept running after the stop would then change the colour and be seen below.
    for (int i = 0; i < 25; ++i) engine::Application::Step(0.02f);
    EXPECT_TRUE(blink->IsBlinking()) << "it loops without end";

    blink->OnGameModeEnd(false);
    EXPECT_FALSE(blink->IsBlinking());
    // Taken after the stop, so the test asks that the colour holds still and not that it returns
    // to white.
    const engine::Color stopped = image->color;
    for (int i = 0; i < 5; ++i) engine::Application::Step(0.02f);
    EXPECT_EQ(image->color, stopped);
}

// --- haptic effect

TEST(InstantHapticEffect, PlaysOnlyOnATargetCarryingEveryTagAndVibratesWithoutHaptics) {
    engine::Application::SetPlaying(true);
    auto tag = [](const std::string& id) {
        auto* key = engine::DataAsset::Create<kestrun::GenericKey>();
        key->SetID(id);
        return key;
    };
    kestrun::GenericKey* player = tag("Player");
    kestrun::GenericKey* hero = tag("Hero");
    // The tags are added before InitializeIfNot, so they are in place when the actor sets itself
    // up.
    auto actorWith = [](const std::string& name, std::vector<kestrun::GenericKey*> tags) {
        auto* actor = engine::SceneObject::Create(name)->AddComponent<kestrun::MonoActor>();
        for (kestrun::GenericKey* tag : tags) actor->tagKeys().emplace_back(tag);
        actor->InitializeIfNot();
        return actor;
    };
    kestrun::MonoActor* both = actorWith("Both", {player, hero});
    kestrun::MonoActor* one = actorWith("One", {player});
    auto* effect = engine::DataAsset::Create<InstantHapticEffect>();
    effect->_mustContainedTagsOnTarget = {player, hero};
    effect->_hapticType = engine::HapticType::HeavyImpact;
    // Clears the recorded calls, sets the target, then fires the effect, so the returned list
    // holds what this one landing caused. An empty list means the tag filter held the effect back.
    auto land = [&](kestrun::MonoActor* target) {
        engine::Haptics::ClearCalls();
        effect->SetTarget(target);
        effect->CheckoutInstant(target);
        return engine::Haptics::calls();
    };

    engine::Haptics::SetSupportsHaptics(true);
    std::vector<engine::Haptics::Call> calls = land(both);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, engine::Haptics::CallKind::Preset);
    EXPECT_EQ(calls[0].type, engine::HapticType::HeavyImpact);
    // This actor carries Player but not Hero. One matching tag out of two is not enough.
    EXPECT_TRUE(land(one).empty()) << "a missing tag: nothing";

    // Same actor and same effect, with just the device support changed: the preset gives way to a
    // plain vibration instead of silence.
    engine::Haptics::SetSupportsHaptics(false);
    calls = land(both);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, engine::Haptics::CallKind::Vibrate);
}

// --- placeholder game mode

TEST(Dummy, RaisesTheEndGameEventThreeSecondsAfterTheStart) {
    engine::Application::SetPlaying(true);
    kestrun::BlackboardKey* gameModeKey = nullptr;
    kestrun::VariableBlackboard* gameMode = GlobalBoard("GameMode", gameModeKey);
    auto* runningKey = MakeKey<kestrun::boolCVK>("IsGameModeRunning");
    // Stored before the start hook runs, so that the mode can find its running flag on the board
    // it is pointed to.
    gameMode->SetValueOrCreateNewAndSet(*runningKey, engine::Boxed::Of(true));
    auto* endGame = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    int ends = 0;
    endGame->Register(kestrun::Action<>([&ends] { ++ends; }));
    auto* dummy = engine::SceneObject::Create("NoGameplay")->AddComponent<Dummy>();
    dummy->_endGameEvent = endGame;
    dummy->blackboardKey_ = gameModeKey;
    dummy->_isGameModeRunningCVK = runningKey;

    // Starts the countdown and makes the running flag available through isGameModeRunning.
    dummy->OnGameModeStart(false);
    ASSERT_TRUE(dummy->isGameModeRunning());
    EXPECT_TRUE(dummy->isGameModeRunning()->Value());
    // 145 frames of 0.02 s are 2.9 s, just short of the delay. The ten that follow reach 3.1 s,
    // and the margin of 0.1 s on both sides keeps rounding in the summed frame times from deciding
    // the result.
    for (int i = 0; i < 145; ++i) engine::Application::Step(0.02f);
    EXPECT_EQ(ends, 0);
    for (int i = 0; i < 10; ++i) engine::Application::Step(0.02f);
    EXPECT_EQ(ends, 1);
    // Another 4 s, longer than a second delay, would expose an event that repeats.
    for (int i = 0; i < 200; ++i) engine::Application::Step(0.02f);
    EXPECT_EQ(ends, 1);
}

// --- sprite dictionary key

TEST(IntSpriteDictionaryDataCVK, HoldsADictionaryDataAssetInABlackboard) {
    kestrun::BlackboardKey* hudKey = nullptr;
    kestrun::VariableBlackboard* hud = GlobalBoard("Hud", hudKey);
    auto* key = MakeKey<IntSpriteDictionaryDataCVK>("LevelIcons");
    auto* icons = engine::DataAsset::Create<velmor::IntSpriteDictionaryData>();
    // The asset is stored by reference, so the variable must give back this very pointer.
    hud->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(engine::Ref<velmor::IntSpriteDictionaryData>(icons)));
    // Looks the variable up by way of the board's key, the path a component takes when it does not
    // hold the board itself.
    auto variable = key->GetGlobal(hudKey);
    ASSERT_TRUE(variable);
    EXPECT_EQ(variable->Value().get(), icons);
}

} // namespace
} // namespace game::test
