#pragma once
// Components that react once their conditions have all completed:
//
//   ECListener_Animator     sets an animator trigger ("Play")
//   ECListener_EngineEvent  invokes an authored engine event
//
// A listener joins each condition of its EndingCondition list at its
// first-frame start; conditions tell it only of completion, once each.

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/objects/component.h"
#include "engine/core/types/inspector_event.h"
#include "game/level_flow/conditions/ending_condition.h"

namespace game {

class ECListener : public engine::Component, public IECCallbackReciever {
public:
    std::vector<engine::Ref<game::EndingCondition>> EndingCondition;
    int totalCompleted = 0;

    void Start() override;
    void OnCompleted(bool completed) override;
    virtual void OnTotalCompleted() = 0;

    static void Describe(engine::TypeBuilder<ECListener>& t);
};

class ECListener_Animator : public ECListener {
public:
    engine::Ref<engine::Animator> Animator;
    std::string TriggerName = "Play";

    void OnTotalCompleted() override;

    static void Describe(engine::TypeBuilder<ECListener_Animator>& t);
};

class ECListener_EngineEvent : public ECListener {
public:
    engine::InspectorEvent<> Event;

    void OnTotalCompleted() override { Event.Invoke(); }

    static void Describe(engine::TypeBuilder<ECListener_EngineEvent>& t);
};

void RegisterConditionListenerTypes();

} // namespace game
