/*
 * Drives the frame loop, tells components about pause and quit, and puts the engine's global state
 * back to its defaults. Step runs one frame in a fixed order, and Run repeats it until the count
 * is reached or Quit has been called. Quit notifies components, then runs the hooks, and only then
 * destroys scenes and remaining objects, so both still find the scenes in place. Hooks, paths and
 * the physics stepper share one state object.
 */
#include "engine/core/loop/application.h"

#include <vector>

#include "engine/core/scene/content_origin.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/layer_mask.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/player_loop.h"
#include "engine/core/loop/random.h"
#include "engine/core/loop/routine.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/input/input.h"

namespace engine {
namespace {

struct AppState {
    std::function<void(float)> physicsStepper;
    std::vector<std::function<void()>> quitHooks;
    std::vector<void (*)()> resetHooks;
    std::string persistentDataPath = "user_data";
    std::string dataPath = "content";
};

AppState& A() {
    static AppState state;
    return state;
}

// Every live component of the loaded scenes, in hierarchy order.
std::vector<Ref<Component>> LiveComponents() {
    // A callback may destroy components further down the list, so the snapshot holds Refs and its
    // users test each for null.
    std::vector<Ref<Component>> out;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        Scene* scene = SceneManager::GetSceneAt(i);
        for (SceneObject* root : scene->GetRootGameObjects())
            for (Component* c : root->GetComponentsInChildren<Component>()) out.emplace_back(c);
    }
    return out;
}

} // namespace

void Application::Step(float deltaTime) {
    FrameClock::BeginFrame(deltaTime);
    Input::AdvanceFrame(Time::unscaledDeltaTime());
    SceneManager::AdvanceAsync();
    PlayerLoop::RunStarts();

    int steps = FrameClock::TakeFixedSteps();
    // With a count of 0 the frame has no FixedUpdate and no physics; with 3 the whole body runs
    // three times before the single Update.
    for (int i = 0; i < steps; ++i) {
        // Enter and Exit bracket the whole step, so FixedUpdate, physics and the routines resumed
        // after them all run under the fixed-step clock.
        FrameClock::EnterFixedStep();
        PlayerLoop::RunPhase(UpdatePhase::FixedUpdate);
        // Physics acts on what FixedUpdate has just changed, and the routines resumed next see its
        // result.
        if (A().physicsStepper) A().physicsStepper(Time::fixedDeltaTime());
        RoutineScheduler::ResumeAfterFixedStep();
        FrameClock::ExitFixedStep();
    }

    // A second pass, so that starts that became due during the fixed steps run before Update.
    PlayerLoop::RunStarts();
    PlayerLoop::RunPhase(UpdatePhase::Update);
    PlayerLoop::RunUpdateHooks();
    PlayerLoop::RunIKHooks();
    RoutineScheduler::ResumeAfterUpdate();
    PlayerLoop::RunPhase(UpdatePhase::LateUpdate);
    RoutineScheduler::ResumeEndOfFrame();
    // Flushed after the last phase and the end-of-frame routines, so objects queued earlier in the
    // frame are not pulled from under them.
    ObjectRegistry::FlushDestroyQueue();
}

void Application::Run(int frames, float deltaTime) {
    // The flag is read between frames: a Quit during frame 3 of 10 lets frame 3 run to its end,
    // and frame 4 does not start.
    for (int i = 0; i < frames && !quitting_; ++i) Step(deltaTime);
}

const std::string& Application::persistentDataPath() { return A().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { A().persistentDataPath = std::move(path); }
const std::string& Application::dataPath() { return A().dataPath; }
void Application::SetDataPath(std::string path) { A().dataPath = std::move(path); }

void Application::SetPaused(bool paused) {
    // Set before the callbacks, so that they already see the new state.
    focused_ = !paused;
    for (const Ref<Component>& ref : LiveComponents()) {
        Component* c = ref.get();
        // Tested at each component's turn, because an earlier callback may have disabled or
        // destroyed it.
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        try {
            c->OnApplicationPause(paused);
        } catch (...) {
            Debug::LogCurrentException(c);
        }
    }
}

void Application::Quit() {
    if (quitting_) return;
    // Set before any callback runs, so a component or hook that calls Quit again returns at once
    // instead of starting a second teardown.
    quitting_ = true;
    for (const Ref<Component>& ref : LiveComponents()) {
        Component* c = ref.get();
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        try {
            c->OnApplicationQuit();
        } catch (...) {
            Debug::LogCurrentException(c);
        }
    }
    // Walks a copy, since a hook that calls AddQuitHook could make the vector move its entries. A
    // hook added that way is not run by this pass.
    std::vector<std::function<void()>> hooks = A().quitHooks;
    // One hook that throws must not keep the others or the teardown from running.
    for (auto& hook : hooks) {
        try {
            hook();
        } catch (...) {
            Debug::LogCurrentException();
        }
    }
    SceneManager::DestroyAll();
    ObjectRegistry::FlushDestroyQueue();
    // Assets and templates live in no scene; they go last.
    ObjectRegistry::DestroyAllRemaining();
    ObjectRegistry::FreeDestroyed();
    RoutineScheduler::FreeStopped();
}

void Application::SetPhysicsStepper(std::function<void(float)> stepper) { A().physicsStepper = std::move(stepper); }

int Application::AddQuitHook(std::function<void()> hook) {
    A().quitHooks.push_back(std::move(hook));
    // The number is the hook's position counted from 1; it starts again at 1 after
    // ResetEngineState clears the list.
    return static_cast<int>(A().quitHooks.size());
}

void AddResetHook(void (*hook)()) {
    auto& hooks = A().resetHooks;
    for (auto* h : hooks)
        if (h == hook) return;
    hooks.push_back(hook);
}

void ResetEngineState() {
    // Libraries above clear their tables first: they may still look at objects.
    for (auto* hook : A().resetHooks) hook();
    RoutineScheduler::ResetState();
    ObjectRegistry::DestroyAllForReset();
    PlayerLoop::ResetState();
    SceneManager::ResetState();
    ResetContentOrigins();
    Time::ResetState();
    Random::ResetState();
    Debug::ResetState();
    LayerMask::ResetNames();
    Input::Reset();
    // The reset hooks stay registered for the next reset, and both paths keep their values.
    AppState& a = A();
    a.physicsStepper = nullptr;
    a.quitHooks.clear();
    Application::playing_ = true;
    Application::editor_ = false;
    Application::quitting_ = false;
    Application::focused_ = true;
    Application::platform_ = RuntimePlatform::LinuxPlayer;
    Application::targetFrameRate_ = -1;
    Application::vSyncCount_ = 1;
}

} // namespace engine
