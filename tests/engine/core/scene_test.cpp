/*
 * Covers loading, unloading and replacing scenes, the listeners told about loads, and templates
 * that stay outside any scene. Scenes are registered by name with a builder function, which a load
 * calls to fill the new scene. LoadScene finishes before it returns, whereas the async calls
 * return an operation that moves forward as Application::Step is called. Recorder components show
 * through the journal when the built objects wake and are destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "recorder.h"

using engine::Application;
using engine::LoadSceneMode;
using engine::SceneManager;
using engine::SceneObject;
using test::Journal;

namespace {

bool BuildLevel(engine::Scene& scene) {
    // Created in the scene being built, not in whichever one is active, so that it goes when that
    // scene is unloaded.
    auto* r = SceneObject::CreateIn(&scene, "pin")->AddComponent<test::Recorder>();
    // Set before the object wakes, which is why its first journal line reads Level1.Awake and not
    // r.Awake.
    r->label = scene.name();
    return true;
}

TEST(Scenes, AdditiveAsyncLoadCompletesOverFramesInRequestOrder) {
    SceneManager::RegisterScene("Level1", BuildLevel);
    SceneManager::RegisterScene("Level2", BuildLevel);
    std::vector<std::string> loaded;
    SceneManager::AddSceneLoadedListener([&](engine::Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });
    // The journal is shared by the program, and entry 0 is read below, so lines left by earlier
    // tests must go.
    Journal().clear();
    auto first = SceneManager::LoadSceneAsync("Level1", LoadSceneMode::Additive);
    auto second = SceneManager::LoadSceneAsync("Level2", LoadSceneMode::Additive);
    EXPECT_FALSE(first->isDone());
    // A load takes two steps here: progress reads 0.5 after the first and the operation is done
    // after the second. Level2 waits its turn and is done after step four.
    Application::Step(0.01f);
    EXPECT_FLOAT_EQ(first->progress(), 0.5f);
    Application::Step(0.01f);
    EXPECT_TRUE(first->isDone());
    EXPECT_FALSE(second->isDone());
    // Objects wake once the scene is loaded, with the scene's name as label.
    EXPECT_EQ(Journal()[0], "Level1.Awake");
    Application::Step(0.01f);
    Application::Step(0.01f);
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(loaded, (std::vector<std::string>{"Level1", "Level2"}));

    auto unload = SceneManager::UnloadSceneAsync("Level1");
    Application::Step(0.01f);
    Application::Step(0.01f);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Level1"), nullptr);
    // Unloading destroys the scene's objects, and the label shows that it was the one from Level1.
    EXPECT_TRUE(std::find(Journal().begin(), Journal().end(), "Level1.OnDestroy") != Journal().end());
}

// An unknown name queues nothing: its operation is done at once, with one
// error naming the listed scenes near it, and the next load is not held up.
TEST(Scenes, AnAsyncLoadOfAnUnknownNameIsRefusedAtOnce) {
    SceneManager::RegisterScene("Level1", BuildLevel);
    // The suggestion in the error is drawn from this list, where Level1 is the near match for the
    // misspelled name.
    SceneManager::SetBuildScenes({"Main", "Level1"});
    engine::LogCapture log;
    auto refused = SceneManager::LoadSceneAsync("Levle1", LoadSceneMode::Additive);
    EXPECT_TRUE(refused->isDone());
    // Comparing the whole list of errors also proves that there was just one.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Scene 'Levle1' couldn't be loaded: no scene of that name (nearest: 'Level1')"}));
    EXPECT_FALSE(SceneManager::HasPendingOperations());
    auto loaded = SceneManager::LoadSceneAsync("Level1", LoadSceneMode::Additive);
    Application::Step(0.01f);
    Application::Step(0.01f);
    EXPECT_TRUE(loaded->isDone());
    EXPECT_NE(SceneManager::GetSceneByName("Level1"), nullptr);
    // The list is set through a static call and would otherwise stay in place after this test.
    SceneManager::SetBuildScenes({});
}

TEST(Scenes, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    SceneManager::RegisterScene("Level1", BuildLevel);
    // A Ref tests false once its object is destroyed, so it can be asked after the load, when a
    // raw pointer could not.
    engine::Ref<SceneObject> plain(SceneObject::Create("plain"));
    engine::Ref<SceneObject> kept(SceneObject::Create("kept"));
    engine::Object::DontDestroyOnLoad(kept.get());
    SceneManager::LoadScene("Level1");
    EXPECT_FALSE(plain);
    EXPECT_TRUE(kept);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level1");
}

TEST(Scenes, LoadedListenersMayRemoveOrAddListenersAndOneThatThrowsIsContained) {
    SceneManager::RegisterScene("Level1", BuildLevel);
    engine::LogCapture log;
    std::vector<std::string> heard;
    // Declared ahead of the listeners because the first lambda captures both ids by reference and
    // reads them when called, by which time they have been assigned.
    int first = 0;
    int second = 0;
    first = SceneManager::AddSceneLoadedListener([&](engine::Scene&, LoadSceneMode) {
        heard.push_back("first");
        SceneManager::RemoveSceneLoadedListener(first);
        SceneManager::RemoveSceneLoadedListener(second); // not yet called: it is not called now
        SceneManager::AddSceneLoadedListener([&](engine::Scene&, LoadSceneMode) { heard.push_back("added"); });
    });
    second = SceneManager::AddSceneLoadedListener([&](engine::Scene&, LoadSceneMode) { heard.push_back("second"); });
    SceneManager::AddSceneLoadedListener([&](engine::Scene&, LoadSceneMode) {
        heard.push_back("throws");
        throw std::runtime_error("bad listener");
    });
    SceneManager::AddSceneLoadedListener([&](engine::Scene& scene, LoadSceneMode mode) {
        heard.push_back(scene.name() + (mode == LoadSceneMode::Additive ? " added" : " single"));
    });
    SceneManager::LoadScene("Level1");
    SceneManager::LoadScene("Level1", LoadSceneMode::Additive);
    // In the first load, first removes itself and second, and its new listener has to wait. The
    // one that throws does not keep the next from hearing. In the second load the new listener
    // runs last, as it was added last.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "throws", "Level1 single", "throws", "Level1 added", "added"}));
    EXPECT_TRUE(log.Contains("Exception: bad listener"));
}

TEST(Scenes, UnknownSceneIsAnErrorNotACrash) {
    engine::LogCapture log;
    // An unknown name returns null and logs an error instead of throwing.
    EXPECT_EQ(SceneManager::LoadScene("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' couldn't be loaded: no scene of that name"));
}

TEST(Scenes, TemplatesBelongToNoSceneAndNeverWake) {
    SceneObject* templ = SceneObject::CreateTemplate("Car");
    // Adding a component to an ordinary active object could wake it; under a template it stays
    // asleep.
    auto* r = templ->AddComponent<test::Recorder>();
    EXPECT_EQ(templ->scene(), nullptr);
    EXPECT_FALSE(templ->activeInHierarchy());
    EXPECT_FALSE(r->hasAwoken());
}

} // namespace

// A handle gives its raw pointer only when asked: an implicit one would
// escape the liveness check unseen.
static_assert(!std::is_convertible_v<engine::Ref<engine::Transform>, engine::Transform*>);
// is_constructible accepts explicit conversions and is_convertible does not, so the two assertions
// together fix the conversion as explicit.
static_assert(std::is_constructible_v<engine::Transform*, engine::Ref<engine::Transform>>);
