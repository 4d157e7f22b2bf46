#pragma once
// States that feed a main's directions while entered and pass them on to
// the mains related to it under listed keys: the move direction from a
// rigid body's velocity each physics step, the facing direction from a
// transform's forward each frame. Related mains are collected at each
// enter; a key the actor does not hold fails the enter (key-not-found).

#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {

// What the two relays share: the enter and exit around one subscription,
// the related mains and the copy of the main's direction to them.
class MotionRelayState : public MonoStateComponent {
public:
    std::vector<engine::Ref<RelationKey>>& relationKeys() { return relationKeys_; }
    // The related mains found at the last enter, in key order.
    std::vector<IMainBehaviour*> MainRelations() const;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<MotionRelayState>& t);

protected:
    using Setter = void (IMainBehaviour::*)(const engine::Vector3&);
    using Getter = engine::Vector3 (IMainBehaviour::*)() const;

    void OnActorEnter() override;
    void OnActorExit() override;
    // Sets the main's direction, then gives every related main the value
    // the main kept (its setter may adjust what it is given).
    void Relay(const engine::Vector3& direction, Setter set, Getter get);

    virtual void ResolveSource() = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    std::vector<engine::Ref<RelationKey>> relationKeys_;
    std::vector<engine::InterfaceRef<IMainBehaviour>> mainRelations_;

private:
    // Throws engine::KeyNotFoundError for a key the actor does not hold.
    void RefillMainRelations();
};

class SetMoveDirectionFromRigidbodyState : public MotionRelayState {
public:
    RelationVariableField<RigidbodyCVK, engine::Ref<engine::Rigidbody>>& rigidbodyField() { return rigidbody_; }

    static void Describe(engine::TypeBuilder<SetMoveDirectionFromRigidbodyState>& t);

protected:
    void ResolveSource() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Step();

    RelationVariableField<RigidbodyCVK, engine::Ref<engine::Rigidbody>> rigidbody_;
    engine::InterfaceRef<IFixedUpdateBehaviour> provider_;
};

class SetFacingDirectionFromTransformState : public MotionRelayState {
public:
    RelationVariableField<TransformCVK, engine::Ref<engine::Transform>>& facingTransformField() {
        return facingTransform_;
    }

    static void Describe(engine::TypeBuilder<SetFacingDirectionFromTransformState>& t);

protected:
    void ResolveSource() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Step();

    RelationVariableField<TransformCVK, engine::Ref<engine::Transform>> facingTransform_;
    engine::InterfaceRef<IUpdateBehaviour> provider_;
};

} // namespace kestrun
