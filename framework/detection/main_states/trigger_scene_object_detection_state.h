#pragma once
// One enter and one exit per scene object while the state runs: an object
// counts as inside while any of its colliders is inside any listed trigger
// detector.
//
//   state->TriggerDetectors().Key = sensorsKey;
//   state->AllowedKeys().Key = lootTagsKey;   // the object's tag container must share one
//   state->onUniqueEnter.Subscribe({this, &Picker::OnNear});
//
// Unlike the main state it has no running test, owner relation, detected
// list or destroy hook, and it does not re-arm the detectors' colliders.
// Reports without a collided scene object are ignored.

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/detection/detection_keys.h"
#include "framework/detection/main_states/keyed_detection_book.h"
#include "framework/detection/triggers/trigger_event_args.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/variables/collections/collection_key_classes.h"

namespace kestrun {

class TriggerSceneObjectDetectionState : public MonoStateComponent {
public:
    MulticastAction<TriggerEventArgs> onUniqueEnter;
    MulticastAction<TriggerEventArgs> onUniqueExit;

    RelationVariableField<ListBaseTriggerDetectorCVK>& TriggerDetectors() { return triggerDetectors_; }
    RelationVariableField<ListHashSetstringCVK>& AllowedKeys() { return allowedKeys_; }
    bool Detects(const engine::SceneObject* object) const { return book_.Contains(object); }
    size_t DetectedCount() const { return book_.size(); }

    static void Describe(engine::TypeBuilder<TriggerSceneObjectDetectionState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    bool Allowed(const engine::SceneObject* object) const;
    void OnEntry(TriggerEventArgs args);
    void OnExit(TriggerEventArgs args);

    RelationVariableField<ListBaseTriggerDetectorCVK> triggerDetectors_;
    KeyedDetectionBook book_;
    RelationVariableField<ListHashSetstringCVK> allowedKeys_;
    std::vector<engine::Ref<BaseTriggerDetector>> subscribed_;
};

} // namespace kestrun
