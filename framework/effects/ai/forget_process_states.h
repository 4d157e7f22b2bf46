#pragma once
// The forget process of one sense: while a main is known and not perceived
// (or farther than _maxDistance) its memory, starting at 1, falls by curve
// weight x _pointPerSeconds x delta x forget factor (x the velocity factor
// in the variant), floored at 0; perceived again it recovers by
// _reknowAmountPerSecond x delta x know factor and leaves the process once
// above 1. Removing a main from the known list is a combining state's work.
//
//   _forgetProcessDictionary: memory per known main (this sense), 1 = fully remembered

#include <vector>

#include "framework/effects/ai/knowledge_process_state.h"

namespace kestrun {

class ForgetTargetsByListAndDistanceState : public KnowledgeProcessState {
public:
    static void Describe(engine::TypeBuilder<ForgetTargetsByListAndDistanceState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;
    void OnUpdate() override;
    void OnDestroyMain(IMainBehaviour* main) override;

private:
    void HandleForgetProcessAddition(IMainBehaviour* main, float initial);
    void HandleForgetProcessRemoval(IMainBehaviour* main);
    void OnRemovedFromKnownList(MainList* list, MainRef main);
    void ReleaseKnownList();

    VarField<MainToFloatDictionaryCVK> forgetProcessDictionary_;
    std::vector<MainRef> removedList_;
    std::vector<MainRef> looped_;
    float reknowAmountPerSecond_ = 0.1f;
};

class ForgetTargetsByListAndDistanceAndVectorMagnitude : public ForgetTargetsByListAndDistanceState {
public:
    static void Describe(engine::TypeBuilder<ForgetTargetsByListAndDistanceAndVectorMagnitude>& t);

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
