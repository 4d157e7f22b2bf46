#pragma once
// The base of the level's scripted characters: it hears the level's five
// moments through their event assets and hands each to a virtual reaction,
// which does nothing here.
//
//   class Waver : public BasicNPC {
//       void OnLevelSucceed(engine::Boxed) override { player->Play(waveClip); }
//   };
//
// The subscriptions are made when the character wakes and kept for the
// scene's life; the event assets outlive the level, so they are removed
// when the character is destroyed.

#include "engine/core/types/boxed.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "studio/events/game_event.h"

namespace game {

class BasicNPC : public engine::Component {
public:
    engine::Ref<velmor::GameEvent> PrepareToSimulationEvent;
    engine::Ref<velmor::GameEvent> SimulationStartedEvent;
    engine::Ref<velmor::GameEvent> LevelSucceedEvent;
    engine::Ref<velmor::GameEvent> LevelFailedEvent;
    engine::Ref<velmor::GameEvent> ResetEvent;

    void Awake() override;
    virtual void OnPrepareToSimulation(engine::Boxed payload) { (void)payload; }
    virtual void OnLevelSucceed(engine::Boxed payload) { (void)payload; }
    virtual void OnLevelFailed(engine::Boxed payload) { (void)payload; }
    virtual void OnSimulationStarted(engine::Boxed payload) { (void)payload; }
    virtual void OnReset(engine::Boxed payload) { (void)payload; }
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<BasicNPC>& t);

private:
    void Listen(bool on);
};

} // namespace game
