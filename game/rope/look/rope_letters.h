#pragma once
// Letters hanging on small ropes, for words shown with ropes.
//
//   RopeLetterConfiguration   on the root of a letter template: its rope,
//                             the pin it hangs from, the letter's collider
//                             and body, and the letter models
//   TevRopeText               one per letter, siblings under one parent:
//                             spawns the template when ActivateEvent is
//                             raised, DelayPerSiblingIndex seconds after
//                             the sibling before it, and drops the letter
//                             into place
//
//   letter->SetText("b");     // shows the model named "B_..." (any case)
//
// The letter is held kinematic beside its pin while the rope settles, with
// the letter and its rope hidden, then shown and let fall so it hangs.

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/physics/rigidbody.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_collider.h"
#include "framework/foundation/events/event_signal_container.h"

namespace game {

class RopeLetterConfiguration : public engine::Component {
public:
    engine::Ref<engine::Rope> Rope;
    engine::Ref<engine::RopeCollider> Pin;
    engine::Ref<engine::RopeCollider> Letter;
    engine::Ref<engine::Rigidbody> LetterRigidbody;
    // Its children are the letter models, each named its text + "_" + anything.
    engine::Ref<engine::Transform> TextModelParent;

    // Shows each model whose name before the first "_" equals text, case
    // ignored, and hides the others.
    void SetText(const std::string& text);
    // Shows or hides the letter models (keeping SetText's choice) and the rope.
    void SetVisible(bool visible);

    static void Describe(engine::TypeBuilder<RopeLetterConfiguration>& t);
};

class TevRopeText : public engine::Component {
public:
    engine::Ref<engine::SceneObject> ConfigurationTemplate;
    float PositionOffset = 0.0f;
    std::string Text;
    engine::Ref<kestrun::EventSignalContainer<>> ActivateEvent;
    engine::Ref<kestrun::EventSignalContainer<>> DeactivateEvent;
    float DelayPerSiblingIndex = 0.0f;
    float ActivationDelay = 0.0f;

    void Activate();
    void LateActivate();
    void Deactivate();
    void SetLetterPosition();
    void SetLetterFree();

    // The spawned letter's configuration, or null.
    RopeLetterConfiguration* configuration() const { return configuration_.get(); }
    // The seconds Activate waits before the letter is spawned.
    float ActivationWait() const;

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<TevRopeText>& t);

private:
    engine::Routine SpawnAfterDelay(float seconds);
    engine::Routine Place();
    void DestroyLetter();

    engine::RoutineHandle activateRoutine_;
    engine::RoutineHandle lateActivateRoutine_;
    engine::Ref<engine::SceneObject> letter_;
    engine::Ref<RopeLetterConfiguration> configuration_;
    bool listening_ = false;
};

} // namespace game
