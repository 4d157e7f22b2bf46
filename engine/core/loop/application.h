#pragma once
// The application: owns the loop and the process-wide flags. One Step runs
// one frame in the engine's order:
//   input, pending scene operations, Start of new components, physics steps
//   (each: FixedUpdate, physics, routines waiting on it), Update, engine
//   update hooks (tweens), routines,
//   LateUpdate, end-of-frame routines, deferred destroys.

#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { Editor, WindowsPlayer, LinuxPlayer, Android, IPhonePlayer };

class Application {
public:
    static void Step(float deltaTime);
    static void Run(int frames, float deltaTime);

    static bool isPlaying() { return playing_; }
    static void SetPlaying(bool playing) { playing_ = playing; }
    static bool isEditor() { return editor_; }
    static void SetEditor(bool editor) { editor_ = editor; }
    static bool isQuitting() { return quitting_; }
    static bool isFocused() { return focused_; }
    static RuntimePlatform platform() { return platform_; }
    static void SetPlatform(RuntimePlatform platform) { platform_ = platform; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }
    // Frames waited per display refresh; 0 turns vertical sync off.
    static int vSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int count) { vSyncCount_ = count; }
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& dataPath();
    static void SetDataPath(std::string path);

    // Tells every live component of a pause or resume.
    static void SetPaused(bool paused);
    // Quit notifications first, then every object is destroyed.
    static void Quit();

    // The physics layer steps itself here, once per fixed step.
    static void SetPhysicsStepper(std::function<void(float)> stepper);
    // Called by Quit before destruction and by nothing else.
    static int AddQuitHook(std::function<void()> hook);

private:
    static inline bool playing_ = true;
    static inline bool editor_ = false;
    static inline bool quitting_ = false;
    static inline bool focused_ = true;
    static inline RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
    static inline int targetFrameRate_ = -1;
    static inline int vSyncCount_ = 1;
    friend void ResetEngineState();
};

// Resets all process-wide engine state: destroys every object and scene,
// and clears the clock, log settings, random source, input and routines.
// Libraries above add their own tables with AddResetHook.
void ResetEngineState();
void AddResetHook(void (*hook)());

} // namespace engine
