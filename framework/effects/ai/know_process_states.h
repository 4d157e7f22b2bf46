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

    VarField<MainToFloatDictionaryCVK> _knowProcessDictionary;
    VarField<MainToIntDictionaryCVK> _processMains;
    std::vector<MainRef> _removedList;
    std::vector<MainRef> _loopedList;
    float _decreaseAmountPerSecond = 0.1f;
};

class KnowTargetsByListAndDistanceAndVectorMagnitudeState : public KnowTargetsByListAndDistanceState {
public:
    static void Describe(engine::TypeBuilder<KnowTargetsByListAndDistanceAndVectorMagnitudeState>& t);

protected:
    void OnAddedToKnowProcess(IMainBehaviour* main) override {
        velocities_.Remember(main, _calculatedPhysicalVelocity.get());
    }
    void OnRemovedFromKnowProcess(IMainBehaviour* main) override { velocities_.Forget(main); }
    float CalculateAdditionalFactor(IMainBehaviour* main) override {
        return velocities_.Factor(main, _maxVelocityMagnitude, _velocityFactorCurve);
    }

private:
    engine::Ref<Vector3CVK> _calculatedPhysicalVelocity;
    float _maxVelocityMagnitude = 5.0f;
    KeyedCurve _velocityFactorCurve;
    VelocityLookup velocities_;
};

} // namespace kestrun
