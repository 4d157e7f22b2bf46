#pragma once
// The know process of one sense: while a main is perceived and not yet
// known its progress grows by curve weight x _pointPerSeconds x delta x
// know factor (x the velocity factor in the variant), capped at 1; out of
// perception it falls by forget factor x _decreaseAmountPerSecond x delta
// and leaves the process at 0. Reaching 1 makes nothing known: a combining
// state does that, and the process then drops the main.
//
//   _knowProcessDictionary: progress per main (this sense)
//   _processMains:          number of know processes per main (all senses)

#include <vector>

#include "framework/effects/ai/knowledge_process_state.h"

namespace kestrun {

class KnowTargetsByListAndDistanceState : public KnowledgeProcessState {
public:
    static void Describe(engine::TypeBuilder<KnowTargetsByListAndDistanceState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;
    void OnUpdate() override;
    void OnDestroyMain(IMainBehaviour* main) override;

private:
    void HandleKnowProcessAddition(IMainBehaviour* main, float initial);
    void HandleKnowProcessRemoval(IMainBehaviour* main);
    void OnAddedToKnownList(MainList* list, MainRef main);
    void RemoveQueued();
    void ReleaseKnownList();

    VarField<MainToFloatDictionaryCVK> knowProcessDictionary_;
    VarField<MainToIntDictionaryCVK> processMains_;
    std::vector<MainRef> removedList_;
    std::vector<MainRef> loopedList_;
    float decreaseAmountPerSecond_ = 0.1f;
};

class KnowTargetsByListAndDistanceAndVectorMagnitudeState : public KnowTargetsByListAndDistanceState {
public:
    static void Describe(engine::TypeBuilder<KnowTargetsByListAndDistanceAndVectorMagnitudeState>& t);

protected:
    void OnAddedToKnowProcess(IMainBehaviour* main) override {
        velocities_.Remember(main, calculatedPhysicalVelocity_.get());
    }
    void OnRemovedFromKnowProcess(IMainBehaviour* main) override { velocities_.Forget(main); }
    float CalculateAdditionalFactor(IMainBehaviour* main) override {
        return velocities_.Factor(main, maxVelocityMagnitude_, velocityFactorCurve_);
    }

private:
    engine::Ref<Vector3CVK> calculatedPhysicalVelocity_;
    float maxVelocityMagnitude_ = 5.0f;
    KeyedCurve velocityFactorCurve_;
    VelocityLookup velocities_;
};

} // namespace kestrun
