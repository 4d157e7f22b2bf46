#pragma once
// The base of the query detectors: on a cadence, the concrete query says
// what it sees now (the potential store), every entry passes the ignored
// set and the filters, and the changes of the passing set become events.
//
//   sphere->SetUseMultiple(true);            // one record per owner
//   sphere->onMasterEnter.Subscribe({this, &Guard::OnSpotted});
//   sphere->BeginIfNot();                    // passes from the shared update
//
// Single mode keeps one record per scene object; multiple mode one record
// per collider owner with every passing collider of it. Events are raised
// while the books are walked, so a handler that begins, stops or feeds the
// component is refused with an error instead of breaking the walk.

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/containers/ordered_set.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "framework/detection/queries/continuous_detection_filter.h"
#include "framework/detection/queries/detection_args.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

class DetectionComponent : public engine::Component {
public:
    using Store = engine::OrderedMap<engine::SceneObject*, DetectionArgs>;

    // Objects that never pass; users fill and clear it.
    engine::OrderedSet<engine::SceneObject*> IgnoredSceneObjects;

    MulticastAction<DetectionArgs> onSingleEnter;
    MulticastAction<DetectionArgs> onSingleExit;
    MulticastAction<DetectionArgs> onMasterEnter;
    MulticastAction<DetectionArgs> onMasterExit;

    void BeginIfNot();
    void StopIfNot();
    bool IsRunning() const { return isRunning_; }
    const Store& ConfirmedSingularDetected() const { return confirmedSingularDetected_; }
    const engine::OrderedMap<engine::SceneObject*, MultipleDetection>& ConfirmedMultipleDetected() const {
        return confirmedMultipleDetected_;
    }
    const Store& PotentialDetected() const { return potentialDetectedDictionary_; }

    // For the concrete query: store an entry (the first one of its object stays) ...
    void TryLocalEnter(const DetectionArgs& args);
    // ... or drop its object's entry and run the exit pass at once.
    void TryLocalExit(const DetectionArgs& args);

    void SetUseMultiple(bool multiple) { useMultiple_ = multiple; }
    void SetDetectOnlyMain(bool detectMain, bool onlyMain) {
        detectMain_ = detectMain;
        detectOnlyMain_ = onlyMain;
    }
    void SetWaitPerUpdate(float seconds) { waitPerUpdate_ = seconds; }
    void SetResetOnStop(bool resetSet, bool byExitingEachItem) {
        resetSetOnStop_ = resetSet;
        resetByExitingEachItem_ = byExitingEachItem;
    }
    void SetBeginOnStart(bool begin) { beginOnStart_ = begin; }
    void SetDebugLogEnterExit(bool log) { debugLogEnterExit_ = log; }
    void AddFilter(ContinuousDetectionFilter* filter) { continuousDetectionFilters_.emplace_back(filter); }

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<DetectionComponent>& t);

protected:
    // The concrete class's name, written in the log lines.
    virtual const char* DetectionClassType() const = 0;
    virtual void OnRequirePotentialDetected() {}
    virtual void OnBegin() {}
    virtual void OnStop() {}
    virtual void DrawGizmosSelected() {}

    // One pass: cadence, query, filters and confirmation.
    void DetectionPass();

private:
    bool Refused(const char* operation) const;
    bool Passes(const DetectionArgs& args);
    void ApplyFiltersAndConfirmDetected();
    engine::SceneObject* OwnerOf(const DetectionArgs& args) const;
    void HandleMultiEnter(const DetectionArgs& args);
    void HandleMultiExit(const DetectionArgs& args);
    void HandleNonExistentExits();
    void ResetOnStop();
    void RaiseSingleEnter(const DetectionArgs& args);
    void RaiseSingleExit(const DetectionArgs& args);
    void RaiseMasterEnter(const DetectionArgs& args);
    void RaiseMasterExit(const DetectionArgs& args);
    void LogEvent(const char* what, const DetectionArgs& args) const;

    bool beginOnStart_ = false;
    bool drawGizmos_ = false;
    bool drawGizmosAlways_ = false;
    engine::Color detectedColor_{1, 0, 0, 1};
    engine::Color undetectedColor_{1, 0.92f, 0.016f, 1};
    bool useMultiple_ = false;
    bool detectMain_ = false;
    bool detectOnlyMain_ = false;
    Store confirmedSingularDetected_;
    engine::OrderedMap<engine::SceneObject*, MultipleDetection> confirmedMultipleDetected_;
    std::vector<engine::SceneObject*> exitedMultiMaster_;
    std::vector<engine::Ref<ContinuousDetectionFilter>> continuousDetectionFilters_;
    float waitPerUpdate_ = 0.0f;
    bool resetSetOnStop_ = true;
    bool resetByExitingEachItem_ = true;
    bool debugLogEnterExit_ = false;
    Store potentialDetectedDictionary_;
    float lastUpdateTime_ = 0.0f;
    bool isRunning_ = false;
    // Scratch of the walks, kept so that a pass allocates nothing.
    std::vector<DetectionArgs> scratchArgs_;
    std::vector<engine::Collider*> scratchColliders_;
    int walking_ = 0;
};

} // namespace kestrun
