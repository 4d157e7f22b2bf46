#pragma once
// A game-mode machine filled with the game's real slot states, on a host
// actor whose blackboard holds every phase flag, with its request and phase
// signals and delegations made in code.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/types/boxed.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/flow/game_mode_running_fsm.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/game_mode/slot_states.h"

namespace game::test_support {

using Journal = std::vector<std::string>;

inline void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Application::Step(1.0f / 60.0f);
}

template <class T>
T* Asset() {
    return engine::DataAsset::Create<T>();
}

template <class Key>
Key* MakeKey(const std::string& id) {
    auto* key = Asset<Key>();
    key->SetOwnID(id);
    key->SetName(id);
    return key;
}

// A delegation party that finishes when told.
struct Party : kestrun::IEventDelegator<> {
    Delegation* delegation = nullptr;
    void OnDelegationBegin() override {}
    void OnDelegationCompleted() override {}
    void OnDelegationCancelled() override {}
    void Finish() { delegation->UpdateDelegation(this, true); }
};

struct GameModeWorld {
    kestrun::StrippedActor* host = nullptr;
    kestrun::GameMode_StandardRunningFSM* fsm = nullptr;
    kestrun::GameModeRequests requests;
    std::map<std::string, kestrun::boolCVK*> flags;
    kestrun::intCVK* attempts = MakeKey<kestrun::intCVK>("SessionLevelAttemptCount");
    kestrun::boolCVK* autoStart = MakeKey<kestrun::boolCVK>("AutoStartNextTrigger");
    std::map<std::string, Signal*> signals;
    Delegation* prepareDelegation = Asset<Delegation>();
    Delegation* endingDelegation = Asset<Delegation>();
    Delegation* finalizingDelegation = Asset<Delegation>();

    GameModeWorld();
    void Enter() { fsm->CheckoutEnter(host); }
    std::string Current() const;
    bool Flag(const std::string& name) const;
    void SetFlag(const std::string& name, bool value);
    int Attempts() const;
    void SetAutoStart(bool on);
    // Counts the raises of a signal.
    std::shared_ptr<int> Count(Signal* signal);
    // Walks the usual road until the named state is current.
    void Reach(const std::string& target);

private:
    BoolField Field(const std::string& flag);
    Signal* MakeSignal(const std::string& name);
    template <class S>
    S* Slot(const std::string& name);
    kestrun::StateField MonoField(kestrun::MonoStateComponent* state);
};

} // namespace game::test_support
