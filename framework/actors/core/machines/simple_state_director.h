/*
 * Holds a map of states and forwards enter, exit, pause and unpause to the current one, passing
 * the owner each time. Start takes over the map and enters the first state; Finish exits the
 * current state but keeps it and the map. Running and paused are separate flags, tested by Start,
 * Pause, Unpause and Finish but not by EnterState. The states are plain pointers that the director
 * does not delete, and those it enters must not be null.
 */
#pragma once
// A keyed set of states with enter, exit, pause and unpause, changed only
// on request. Misuse is logged as an error and ignored.
//
//   SimpleStateDirector<Mode, Hud*> director;
//   director.Start(&hud, Mode::Menu, states);
//   director.EnterStateIfNotEntered(Mode::Play);

#include <string>
#include <unordered_map>

namespace kestrun {

// The director's error lines; non-template so each director stays thin.
void LogStateDirectorError(const char* text);

template <class TOwner>
class SimpleState {
public:
    virtual ~SimpleState() = default;
    virtual void OnEnter(TOwner agent) { (void)agent; }
    virtual void OnExit(TOwner agent) { (void)agent; }
    virtual void OnPause(TOwner agent) { (void)agent; }
    virtual void OnUnpause(TOwner agent) { (void)agent; }
};

template <class TKey, class TOwner>
class SimpleStateDirector {
public:
    using States = std::unordered_map<TKey, SimpleState<TOwner>*>;

    // The paused flag is left as it was.
    void Start(TOwner owner, TKey startingStateId, States states) {
        if (isRunning_) return LogStateDirectorError("TIRED STARTING STATEDIRECTOR THAT WAS RUNNING!");
        auto found = states.find(startingStateId);
        if (found == states.end()) return LogStateDirectorError("No state under the starting key of the director.");
        // Both checks come before any member changes, so a refused Start leaves the director as it
        // was.
        currentState_ = found->second;
        current_ = startingStateId;
        owner_ = owner;
        states_ = std::move(states);
        currentState_->OnEnter(owner_);
        // Set after OnEnter, so a Pause requested from inside the first state's OnEnter is refused
        // as not running.
        isRunning_ = true;
    }

    void Pause() {
        if (!isRunning_) return LogStateDirectorError("YOU TRIED PAUSING STATE DIRECTOR THAT WAS NOT RUNNING");
        if (isPaused_) return LogStateDirectorError("YOU TRIED PAUSING STATE DIRECTOR THAT WAS ALREADY PAUSED");
        currentState_->OnPause(owner_);
        isPaused_ = true;
    }

    void Unpause() {
        if (!isRunning_) return LogStateDirectorError("YOU TRIED UNPAUSING STATE DIRECTOR THAT WAS NOT RUNNING");
        if (!isPaused_) return LogStateDirectorError("YOU TRIED UNPAUSING STATE DIRECTOR THAT WAS NOT PAUSED");
        currentState_->OnUnpause(owner_);
        isPaused_ = false;
    }

    void Finish() {
        if (!isRunning_) return LogStateDirectorError("TIRED STOPPING STATEDIRECTOR THAT WAS NOT RUNNING!");
        currentState_->OnExit(owner_);
        isRunning_ = false;
    }

    void EnterState(TKey id) {
        // Before the first Start the map is empty, so any key ends in the error.
        auto found = states_.find(id);
        if (found == states_.end()) return LogStateDirectorError("No state under the key the director was asked for.");
        // Runs before the key changes: Current still names the old state in OnExit and names the
        // new one in OnEnter. The paused flag is not touched, so a later Unpause reaches the new
        // state.
        if (currentState_ != nullptr) currentState_->OnExit(owner_);
        current_ = id;
        currentState_ = found->second;
        currentState_->OnEnter(owner_);
    }

    void EnterStateIfNotEntered(TKey id) {
        auto found = states_.find(id);
        // Compares states, not keys. If keys 1 and 2 map to one state and 1 is current, asking for
        // 2 returns here and Current stays 1. An unknown key falls through to EnterState, which
        // logs it.
        if (found != states_.end() && found->second == currentState_) return;
        EnterState(id);
    }

    const TKey& Current() const { return current_; }
    bool IsRunning() const { return isRunning_; }
    bool IsPaused() const { return isPaused_; }

private:
    States states_;
    TKey current_{};
    TOwner owner_{};
    SimpleState<TOwner>* currentState_ = nullptr;
    bool isRunning_ = false;
    bool isPaused_ = false;
};

} // namespace kestrun
