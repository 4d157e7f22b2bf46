#pragma once
// Gradual awareness, from 0 to 1, of every other main that a detection
// component reports: it rises while the main is among the component's
// detections and falls after it leaves; at 0 the main is forgotten.
//
//   class Hearing : public DetectionState<VeskHearingArgs> { ... };   // the rate rule
//   hearing->DetectionComponent().Key = eyesKey;                      // blackboard fields
//   hearing->CheckoutEnter(guard);
//
// The bookkeeping is one non-template core over the record interface; the
// template only types the two rule operations. Every awareness state of a
// main publishes its own map (main -> percentage) and shares one map that
// counts how many of them track each other main.

#include <memory>
#include <vector>

#include "engine/core/containers/ordered_map.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/detection/detection_keys.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

class IDetectionStateArg {
public:
    virtual ~IDetectionStateArg() = default;
    virtual float GetDetectionPercentage() const = 0;
    virtual void SetDetectionPercentage(float percentage) = 0;
    virtual bool GetIsBeingKnown() const = 0;
    virtual void SetIsBeingKnown(bool known) = 0;
};

// The shared bookkeeping of every awareness state.
class AwarenessStateCore : public MonoStateComponent {
public:
    using Record = std::shared_ptr<IDetectionStateArg>;

    VarField<ListColliderCVK>& SelfOwnedColliderToIgnore() { return selfOwnedColliderToIgnore_; }
    VarField<DetectionComponentCVK>& DetectionComponent() { return detectionComponent_; }
    VarField<MainToFloatDictionaryCVK>& RelatedKnowProcessDictionary() { return relatedKnowProcessDictionary_; }
    VarField<MainToIntDictionaryCVK>& ProcessDictionary() { return processDictionary_; }

    const std::vector<IMainBehaviour*>& CurrentMains() const { return currentMains_; }
    // The record of a tracked main; null when it is not tracked.
    const IDetectionStateArg* RecordOf(IMainBehaviour* main) const;

    static void Describe(engine::TypeBuilder<AwarenessStateCore>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;
    void OnDestroy(bool applicationQuitting) override;

    // The rule: the new, unclamped percentage of main.
    virtual float UpdatePercentage(IMainBehaviour* main, IDetectionStateArg& record) = 0;
    // A new record for main, or null to refuse it.
    virtual Record EvaluateMain(IMainBehaviour* main) = 0;
    // The detection component the rules measure from (resolved at enter).
    kestrun::DetectionComponent* Component() const;

private:
    void OnMasterEnter(DetectionArgs args);
    void OnMasterExit(DetectionArgs args);
    void OnMainStopped(IMainBehaviour* main);
    void HandleCompleteRemoval(IMainBehaviour* main);
    void UpdateAwareness();
    MainToFloatDictionary* Published() const;
    MainToIntDictionary* Shared() const;

    VarField<ListColliderCVK> selfOwnedColliderToIgnore_;
    VarField<DetectionComponentCVK> detectionComponent_;
    VarField<MainToFloatDictionaryCVK> relatedKnowProcessDictionary_;
    VarField<MainToIntDictionaryCVK> processDictionary_;
    engine::OrderedMap<IMainBehaviour*, Record> knowingDictionary_;
    std::vector<IMainBehaviour*> currentMains_;
    std::vector<IMainBehaviour*> forgottenPerIteration_;
    engine::Ref<kestrun::DetectionComponent> subscribedComponent_;
};

// The typed layer: T is an awareness record.
template <class T>
class DetectionState : public AwarenessStateCore {
protected:
    virtual float UpdateDetectionPercentage(IMainBehaviour* main, T& args) {
        (void)main;
        (void)args;
        return 0.0f;
    }
    virtual bool EvaluateMainAndCreateInitialArgs(IMainBehaviour* main, T& createdArgs) {
        (void)main;
        createdArgs = T{};
        return true;
    }

private:
    float UpdatePercentage(IMainBehaviour* main, IDetectionStateArg& record) final {
        return UpdateDetectionPercentage(main, static_cast<T&>(record));
    }
    Record EvaluateMain(IMainBehaviour* main) final {
        auto created = std::make_shared<T>();
        if (!EvaluateMainAndCreateInitialArgs(main, *created)) return nullptr;
        return created;
    }
};

} // namespace kestrun
