/*
 * Keeps one current state out of a map from key to state and forwards enter, exit, pause and
 * unpause to it with the owner as argument. Start stores the owner and the map and enters the
 * first state; EnterState exits the current state and enters the next; Finish exits the current
 * one. The states are plain pointers that the director never deletes, so they must outlive its use
 * of them. A refused call returns before any member changes.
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
    // The hooks do nothing by default, so a state overrides only those it needs.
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
        if (_isRunning) return LogStateDirectorError("TIRED STARTING STATEDIRECTOR THAT WAS RUNNING!");
        auto found = states.find(startingStateId);
        if (found == states.end()) return LogStateDirectorError("No state under the starting key of the director.");
        _currentState = found->second;
        _current = startingStateId;
        _owner = owner;
        _states = std::move(states);
        // Runs before _isRunning is set, so inside the first OnEnter the director still reports
        // not running, while Current() already gives the starting key.
        _currentState->OnEnter(_owner);
        _isRunning = true;
    }

    void Pause() {
        if (!_isRunning) return LogStateDirectorError("YOU TRIED PAUSING STATE DIRECTOR THAT WAS NOT RUNNING");
        if (_isPaused) return LogStateDirectorError("YOU TRIED PAUSING STATE DIRECTOR THAT WAS ALREADY PAUSED");
        _currentState->OnPause(_owner);
        _isPaused = true;
    }

    void Unpause() {
        if (!_isRunning) return LogStateDirectorError("YOU TRIED UNPAUSING STATE DIRECTOR THAT WAS NOT RUNNING");
        if (!_isPaused) return LogStateDirectorError("YOU TRIED UNPAUSING STATE DIRECTOR THAT WAS NOT PAUSED");
        _currentState->OnUnpause(_owner);
        _isPaused = false;
    }

    void Finish() {
        if (!_isRunning) return LogStateDirectorError("TIRED STOPPING STATEDIRECTOR THAT WAS NOT RUNNING!");
        _currentState->OnExit(_owner);
        _isRunning = false;
    }

    void EnterState(TKey id) {
        auto found = _states.find(id);
        if (found == _states.end()) return LogStateDirectorError("No state under the key the director was asked for.");
        // OnExit still sees the old key in Current(), and OnEnter sees the new one.
        if (_currentState != nullptr) _currentState->OnExit(_owner);
        _current = id;
        _currentState = found->second;
        _currentState->OnEnter(_owner);
    }

    void EnterStateIfNotEntered(TKey id) {
        auto found = _states.find(id);
        // Compares state objects, not keys: if two keys share one state, asking for the second
        // does nothing and Current() keeps the first. An unknown key falls through to EnterState,
        // which logs it.
        if (found != _states.end() && found->second == _currentState) return;
        EnterState(id);
    }

    const TKey& Current() const { return _current; }
    bool IsRunning() const { return _isRunning; }
    bool IsPaused() const { return _isPaused; }

private:
    States _states;
    TKey _current{};
    TOwner _owner{};
    SimpleState<TOwner>* _currentState = nullptr;
    bool _isRunning = false;
    bool _isPaused = false;
};

} // namespace kestrun
