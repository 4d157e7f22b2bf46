#pragma once
// What the know and forget processes share: the perceived list of one
// sense, the known list, the two factors, the AI's own position and the
// distance weight curve(clamp01(d / _maxDistance)), d measured in the
// horizontal plane. The velocity variants override the three hooks.

#include <memory>

#include "engine/core/types/type_builder.h"
#include "framework/animation/root_motion_curves.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/ai/ai_keys.h"
#include "framework/effects/ai/main_watch.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class KnowledgeProcessState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<KnowledgeProcessState>& t);

protected:
    virtual void OnAddedToKnowProcess(IMainBehaviour* main) { (void)main; }
    virtual void OnRemovedFromKnowProcess(IMainBehaviour* main) { (void)main; }
    virtual float CalculateAdditionalFactor(IMainBehaviour* main) { (void)main; return 1.0f; }

    // Resolves the shared fields and subscribes the per-frame step.
    void EnterShared();
    void ExitShared();
    virtual void OnUpdate() = 0;
    virtual void OnDestroyMain(IMainBehaviour* main) = 0;

    // Horizontal distance from the AI to the main's movement position;
    // negative when either has no position.
    float DistanceTo(const IMainBehaviour& main) const;
    float DistanceWeight(float distance) const;
    bool IsPerceived(const MainRef& main) const;
    bool IsKnown(const MainRef& main) const;

    VarField<SignalingListIMainBehaviourCVK> usedDetectionList_;
    VarField<floatCVK> knowFactor_;
    VarField<floatCVK> forgetFactor_;
    VarField<TransformCVK> selfMoveTransform_;
    VarField<SignalingListIMainBehaviourCVK> knownList_;
    float maxDistance_ = 20.0f;
    KeyedCurve distanceKnowCurve_;
    float pointPerSeconds_ = 1.0f;
    MainDestroyWatch destroyWatch_;
    std::weak_ptr<MainList> knownWatched_;

private:
    void Step() { OnUpdate(); }
    UpdateHook hook_;
};

// The velocity lookup of the vector-magnitude variants: each perceived
// main's own velocity variable, found once when it joins the process.
class VelocityLookup {
public:
    void Remember(IMainBehaviour* main, const Vector3CVK* key);
    void Forget(IMainBehaviour* main);
    // curve(clamp01(speed / maxMagnitude)); 1 for a main without the variable.
    float Factor(IMainBehaviour* main, float maxMagnitude, const KeyedCurve& curve) const;

private:
    engine::OrderedMap<MainRef, std::weak_ptr<IVariable<engine::Vector3>>> velocities_;
};

} // namespace kestrun
