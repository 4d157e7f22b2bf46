#pragma once
// Which objects are inside a trigger volume, however many colliders each
// of them has there:
//
//   list->onUniqueEnter.Subscribe({this, &Door::Open});
//   list->InitializeIfNot();
//   list->BeginIfNot(nullptr);   // switches the detector's collider on: what is
//                                // already inside enters now
//   list->DetectedObjects();     // root objects in entry order
//   list->StopIfNot();           // clears without exit events; only onStop
//
// Colliders are grouped by the root transform their owner pointer names.
// The engine reports no exit when an object is disabled or destroyed, so
// the list also listens to each entered object's SceneObjectEvents and to
// its collider handler's disable event. The bookkeeping is updated before
// each event is raised.

#include <string>
#include <vector>

#include "engine/core/containers/ordered_map.h"
#include "engine/core/containers/ordered_set.h"
#include "engine/core/types/type_builder.h"
#include "engine/physics/collider.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

class BaseTriggerDetector;
class IColliderHandler;
class TriggerDetectorListFilter;

class TriggerDetectorList : public engine::Component {
public:
    using Dictionary = engine::OrderedMap<engine::SceneObject*, std::vector<engine::Collider*>>;

    // Raised for every accepted entry that leaves exactly one object inside.
    MulticastAction<> onFirstEnter;
    MulticastAction<> onLastExit;
    MulticastAction<engine::SceneObject*> onUniqueEnter;
    MulticastAction<engine::SceneObject*> onUniqueExit;
    MulticastAction<> onStop;
    MulticastAction<engine::SceneObject*, engine::Collider*> onColliderEnterAccepted;
    MulticastAction<engine::SceneObject*, engine::Collider*> onColliderExitAccepted;
    // (object, false) when focus moves to object; (null, true) when it is lost.
    MulticastAction<engine::SceneObject*, bool> onFocusedObjectChanged;

    void InitializeIfNot();
    void BeginIfNot(const std::vector<engine::SceneObject*>* ignored);
    void StopIfNot();
    bool IsInitialized() const { return isInitialized_; }
    bool IsRunning() const { return isRunning_; }
    bool EvaluateTags(const engine::Collider* collider) const;

    const std::string& Identifier() const { return identifier_; }
    const Dictionary& DetectionDictionary() const { return detectionDictionary_; }
    const std::vector<engine::SceneObject*>& DetectedObjects() const { return detectedObjects_; }
    BaseTriggerDetector* TriggerDetector() const;
    engine::SceneObject* FocusedObject() const { return focusedObject_; }
    bool HasFocusedObject() const { return hasFocusedObject_; }
    const engine::OrderedSet<engine::SceneObject*>& IgnoredSceneObjects() const { return ignoredSceneObjects_; }

    void SetTriggerDetector(BaseTriggerDetector* detector);
    void SetHandlesCollider(bool handles) { handlesCollider_ = handles; }
    std::vector<std::string>& allowedTagList() { return allowedTagList_; }
    void AddExtraFilter(TriggerDetectorListFilter* filter);

    static void Describe(engine::TypeBuilder<TriggerDetectorList>& t);

private:
    // The shared first steps; the root object, or null when refused.
    engine::SceneObject* Accept(engine::Collider* collider) const;
    void OnTriggerEntered(engine::Collider* collider);
    void OnTriggerExited(engine::Collider* collider);
    void OnEnteredObjectDestroyedOrDisabled(engine::SceneObject* object);
    void OnCollidersDisabled(IColliderHandler* handler);
    void SwitchCollider(bool on) const;
    // Drops object from the entered list, handing the focus on.
    void RemoveDetected(engine::SceneObject* object);
    void SetFocus(engine::SceneObject* object);

    std::string identifier_;
    bool handlesCollider_ = true;
    Dictionary detectionDictionary_;
    std::vector<engine::SceneObject*> detectedObjects_;
    engine::Ref<BaseTriggerDetector> triggerDetector_;
    std::vector<std::string> allowedTagList_;
    engine::OrderedSet<std::string> allowedTagSet_;
    std::vector<engine::Ref<TriggerDetectorListFilter>> extraFilters_;
    engine::SceneObject* focusedObject_ = nullptr;
    bool hasFocusedObject_ = false;
    bool isInitialized_ = false;
    bool isRunning_ = false;
    engine::OrderedSet<engine::SceneObject*> ignoredSceneObjects_;
};

} // namespace kestrun
