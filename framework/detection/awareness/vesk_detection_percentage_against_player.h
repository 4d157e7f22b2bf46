#pragma once
// Shows how aware the awareness states are of the player: the seeing and
// hearing percentages added, in a fill image whose canvas group fades in
// over 0.5 s while any awareness exists and out once none does; an event
// is raised once each time the sum reaches 1 (re-armed below 1).
//
//   display->Player().Key = playerKey;
//   display->SeeingProcessDictionary().Key = seenKey;
//   display->HearingProcessDictionary().Key = heardKey;
//   display->SetView(canvasGroup, fillImage);

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/services/timer.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

class VeskDetectionPercentageAgainstPlayer : public MonoStateComponent {
public:
    VarField<IMainBehaviourCVK>& Player() { return player_; }
    VarField<MainToFloatDictionaryCVK>& SeeingProcessDictionary() { return seeingProcessDictionary_; }
    VarField<MainToFloatDictionaryCVK>& HearingProcessDictionary() { return hearingProcessDictionary_; }
    VarField<IMainBehaviourCVK>& SetDetectingMainCharacter() { return setDetectingMainCharacter_; }
    RelationStackDefinition& DetectedEventCharacterStack() { return detectedEventCharacterStack_; }
    void SetView(engine::CanvasGroup* canvasGroup, engine::Image* slider);
    void SetOnFullyDetectedPlayerEvent(EventSignalContainer<>* event);
    bool HasDetectedEvent() const;
    bool CompletelyDetectedPlayer() const { return completelyDetectedPlayer_; }

    static void Describe(engine::TypeBuilder<VeskDetectionPercentageAgainstPlayer>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void DisplayUpdate();

    engine::Ref<engine::CanvasGroup> canvasGroup_;
    engine::Ref<engine::Image> slider_;
    VarField<IMainBehaviourCVK> player_;
    VarField<MainToFloatDictionaryCVK> seeingProcessDictionary_;
    VarField<MainToFloatDictionaryCVK> hearingProcessDictionary_;
    engine::Ref<EventSignalContainer<>> onFullyDetectedPlayerEvent_;
    RelationStackDefinition detectedEventCharacterStack_;
    VarField<IMainBehaviourCVK> setDetectingMainCharacter_;
    Timer timer_{0.5f, false};
    bool completelyDetectedPlayer_ = false;
};

} // namespace kestrun
