/*
 * Supplies what the know and forget processes have in common: resolving the shared fields, running
 * the per-frame step, and answering distance, perception and velocity questions. Derived states
 * call EnterShared before using the helpers, and the hook then drives their OnUpdate.
 * VelocityLookup holds weak references, so it does not keep a main's variable alive.
 */
#include "framework/effects/ai/knowledge_process_state.h"

#include "engine/math/mathf.h"
#include "framework/actors/core/lookups/actor_lookups.h"

namespace kestrun {

void KnowledgeProcessState::EnterShared() {
    IVariableBlackboard* board = VariableBlackboard();
    usedDetectionList_.Get(board);
    knowFactor_.Get(board);
    forgetFactor_.Get(board);
    selfMoveTransform_.Get(board);
    knownList_.Get(board);
    // Bound before the step is subscribed, since Watch hands the bound action to each main it
    // subscribes to.
    destroyWatch_.Bind({this, &KnowledgeProcessState::OnDestroyMain});
    hook_.Subscribe(UpdateBehaviour(), {this, &KnowledgeProcessState::Step});
}

void KnowledgeProcessState::ExitShared() { hook_.Release(); }

void KnowledgeProcessState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    destroyWatch_.ReleaseAll();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

// Height is ignored: an offset of (3, 10, 4) gives 5. The -1 must be tested before calling
// DistanceWeight, where it would clamp to 0 and count as standing right beside the AI.
float KnowledgeProcessState::DistanceTo(const IMainBehaviour& main) const {
    const engine::Transform* self = selfMoveTransform_.Value().get();
    const engine::Transform* other = main.MovementTransform();
    if (self == nullptr || other == nullptr) return -1.0f;
    engine::Vector3 offset = other->position() - self->position();
    offset.y = 0.0f;
    return offset.Magnitude();
}

// With the default maximum of 20, a distance of 5 reads the curve at 0.25, and anything from 20
// upwards reads it at 1.
float KnowledgeProcessState::DistanceWeight(float distance) const {
    return distanceKnowCurve_.Evaluate(engine::Mathf::Clamp01(distance / maxDistance_));
}

bool KnowledgeProcessState::IsPerceived(const MainRef& main) const {
    const std::shared_ptr<MainList> perceived = usedDetectionList_.Value();
    return perceived != nullptr && perceived->Contains(main);
}

bool KnowledgeProcessState::IsKnown(const MainRef& main) const {
    const std::shared_ptr<MainList> known = knownList_.Value();
    return known != nullptr && known->Contains(main);
}

void KnowledgeProcessState::Describe(engine::TypeBuilder<KnowledgeProcessState>& t) {
    using engine::FieldAccess;
    using S = KnowledgeProcessState;
    t.Base<MonoStateComponent>()
        .Field<&S::usedDetectionList_>("_usedDetectionList", FieldAccess::Private)
        .Field<&S::knowFactor_>("_knowFactor", FieldAccess::Private)
        .Field<&S::forgetFactor_>("_forgetFactor", FieldAccess::Private)
        .Field<&S::selfMoveTransform_>("_selfMoveTransform", FieldAccess::Private)
        .Field<&S::knownList_>("_knownList", FieldAccess::Private)
        .Field<&S::maxDistance_>("_maxDistance", FieldAccess::Private)
        .Field<&S::distanceKnowCurve_>("_distanceKnowCurve", FieldAccess::Private)
        .Field<&S::pointPerSeconds_>("_pointPerSeconds", FieldAccess::Private);
}

// Mains without the variable are not stored, which later gives them the neutral factor 1.
// Remembering a main again replaces its entry.
void VelocityLookup::Remember(IMainBehaviour* main, const Vector3CVK* key) {
    if (main == nullptr || key == nullptr || !main->OwnsBlackboard()) return;
    IVariableBlackboard* board = KActorExtension::GetBlackboard(main);
    if (board == nullptr || !board->HasKey(*key, true)) return;
    velocities_[MainRef(main)] = key->Get(board);
}

void VelocityLookup::Forget(IMainBehaviour* main) { velocities_.Erase(MainRef(main)); }

float VelocityLookup::Factor(IMainBehaviour* main, float maxMagnitude, const KeyedCurve& curve) const {
    const auto* held = velocities_.Find(MainRef(main));
    const std::shared_ptr<IVariable<engine::Vector3>> velocity = held != nullptr ? held->lock() : nullptr;
    // Covers both a main that was never stored and a variable that has since expired.
    if (velocity == nullptr) return 1.0f;
    // At a maximum of 5, a speed of 2.5 reads the curve at 0.5.
    return curve.Evaluate(engine::Mathf::Clamp01(velocity->Value().Magnitude() / maxMagnitude));
}

} // namespace kestrun
