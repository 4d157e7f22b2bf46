/*
 * Two awareness rules, one fed by a noise level and one by a visibility level, that share one
 * formula and one way of filling records. When a main is first detected, its blackboard is
 * searched for the level variable and, optionally, a move transform, and both are kept in the
 * record; a main without the level key is refused. Each update then reads the current level and
 * distance through the kept variables, without another blackboard lookup, and passes them to
 * AwarenessRule::Next.
 */
#include "framework/detection/awareness/vesk_awareness_states.h"

#include <algorithm>

#include "engine/core/loop/time.h"
#include "framework/blackboards/core/variable_blackboard_owner.h"
#include "framework/detection/ownership/collider_owner.h"
#include "framework/detection/queries/detection_component.h"

namespace kestrun {
namespace {

// The distance from the component to the record's move transform.
float DistanceTo(const DetectionComponent* component, const AwarenessRecord& record) {
    // A missing component or transform counts as distance 0, which Next raises to kMinDistance, so
    // such a main is treated as being as close as the rule allows.
    if (component == nullptr || record.MoveTransform == nullptr) return 0.0f;
    const engine::Transform* target = record.MoveTransform->Value().get();
    if (target == nullptr) return 0.0f;
    return engine::Vector3::Distance(component->transform()->position(), target->position());
}

// The member pointer level says which field receives the level variable, so hearing and seeing
// records can share this code.
template <class Record>
bool FillRecord(IMainBehaviour* main, const floatCVK* levelKey, const TransformCVK* moveKey, Record& record,
                std::shared_ptr<IVariable<float>> Record::*level) {
    record = Record{};
    IVariableBlackboard* board = AwarenessRule::BlackboardHolding(main, levelKey);
    if (board == nullptr) return false;
    record.*level = board->Get(*levelKey, false);
    // The move transform is optional; without it the record is still accepted and DistanceTo falls
    // back to 0.
    if (moveKey != nullptr) record.MoveTransform = board->Get(*moveKey, false);
    record.IsBeingKnown = true;
    record.DetectionPercentage = 0.0f;
    return true;
}

} // namespace

// Closeness speeds the rise and distance speeds the fall. From 0.5 with level 2, distance 4 (above
// kMinDistance), both rates 0.5 and dt 0.1, a known main gets 0.5 + 2 / 4 * 0.5 * 0.1 = 0.525, and
// one that has left gets 0.5 - 4 * 2 * 0.5 * 0.1 = 0.1. The result may lie outside 0 to 1; the
// caller clamps it.
float AwarenessRule::Next(float p0, bool known, float distance, float level, float riseRate, float fallRate,
                          float dt) {
    // Provided kMinDistance is above 0, this keeps the division finite when both stand at the same
    // point.
    const float d = std::max(distance, kMinDistance);
    if (known) return p0 + level / d * riseRate * dt;
    return p0 - d * level * fallRate * dt;
}

IVariableBlackboard* AwarenessRule::BlackboardHolding(IMainBehaviour* main, const floatCVK* levelKey) {
    if (main == nullptr || levelKey == nullptr) return nullptr;
    // The main itself is asked first, and a component on its scene object only if the main is no
    // owner. A main that is an owner but has no blackboard ends the search with null.
    auto* owner = dynamic_cast<IVariableBlackboardOwner*>(main);
    if (owner == nullptr) {
        engine::SceneObject* object = SceneObjectOfMain(main);
        owner = object != nullptr ? object->GetComponent<IVariableBlackboardOwner>() : nullptr;
    }
    IVariableBlackboard* board = owner != nullptr ? owner->VariableBlackboard() : nullptr;
    if (board == nullptr || !board->HasKey(*levelKey, true)) return nullptr;
    return board;
}

// New keys apply to mains evaluated from now on; existing records keep the variables they found
// under the old ones.
void VeskHearDetectionState::SetKeys(floatCVK* noise, TransformCVK* moveTransform) {
    noiseGenerationCVK_ = noise;
    moveTransformCVK_ = moveTransform;
}

// The rates are resolved before the base enter, because that subscribes the update which reads
// them.
void VeskHearDetectionState::OnActorEnter() {
    hearingRate_.Get(VariableBlackboard());
    unhearingRate_.Get(VariableBlackboard());
    DetectionState::OnActorEnter();
}

float VeskHearDetectionState::UpdateDetectionPercentage(IMainBehaviour* main, VeskHearingArgs& args) {
    (void)main;
    // Read anew at each update, so a change in noise acts at once. A missing variable counts as 0,
    // which neither raises nor lowers the percentage.
    const float noise = args.Noise != nullptr ? args.Noise->Value() : 0.0f;
    return AwarenessRule::Next(args.DetectionPercentage, args.IsBeingKnown, DistanceTo(Component(), args), noise,
                               hearingRate_.Value(), unhearingRate_.Value(), engine::Time::deltaTime());
}

bool VeskHearDetectionState::EvaluateMainAndCreateInitialArgs(IMainBehaviour* main, VeskHearingArgs& createdArgs) {
    return FillRecord(main, noiseGenerationCVK_.get(), moveTransformCVK_.get(), createdArgs, &VeskHearingArgs::Noise);
}

void VeskHearDetectionState::Describe(engine::TypeBuilder<VeskHearDetectionState>& t) {
    using engine::FieldAccess;
    // Names the core as the base because the template layer between them adds no fields to
    // describe.
    t.Base<AwarenessStateCore>()
        .Field<&VeskHearDetectionState::hearingRate_>("_hearingRate", FieldAccess::Private)
        .Field<&VeskHearDetectionState::unhearingRate_>("_unhearingRate", FieldAccess::Private)
        .Field<&VeskHearDetectionState::noiseGenerationCVK_>("_noiseGenerationCVK", FieldAccess::Private)
        .Field<&VeskHearDetectionState::moveTransformCVK_>("_moveTransformCVK", FieldAccess::Private);
}

void VeskSeeingDetectionState::SetKeys(floatCVK* visibility, TransformCVK* moveTransform) {
    visibilityCVK_ = visibility;
    moveTransformCVK_ = moveTransform;
}

// As with hearing, the rates must be resolved before the base enter subscribes the update.
void VeskSeeingDetectionState::OnActorEnter() {
    seeingRate_.Get(VariableBlackboard());
    unseeingRate_.Get(VariableBlackboard());
    DetectionState::OnActorEnter();
}

float VeskSeeingDetectionState::UpdateDetectionPercentage(IMainBehaviour* main, VeskSeeingArgs& args) {
    (void)main;
    // Visibility takes the place of noise in the same formula, so a value of 0 holds the
    // percentage where it is.
    const float visibility = args.Visibility != nullptr ? args.Visibility->Value() : 0.0f;
    return AwarenessRule::Next(args.DetectionPercentage, args.IsBeingKnown, DistanceTo(Component(), args), visibility,
                               seeingRate_.Value(), unseeingRate_.Value(), engine::Time::deltaTime());
}

bool VeskSeeingDetectionState::EvaluateMainAndCreateInitialArgs(IMainBehaviour* main, VeskSeeingArgs& createdArgs) {
    return FillRecord(main, visibilityCVK_.get(), moveTransformCVK_.get(), createdArgs, &VeskSeeingArgs::Visibility);
}

void VeskSeeingDetectionState::Describe(engine::TypeBuilder<VeskSeeingDetectionState>& t) {
    using engine::FieldAccess;
    t.Base<AwarenessStateCore>()
        .Field<&VeskSeeingDetectionState::seeingRate_>("_seeingRate", FieldAccess::Private)
        .Field<&VeskSeeingDetectionState::unseeingRate_>("_unseeingRate", FieldAccess::Private)
        .Field<&VeskSeeingDetectionState::visibilityCVK_>("_visibilityCVK", FieldAccess::Private)
        .Field<&VeskSeeingDetectionState::moveTransformCVK_>("_moveTransformCVK", FieldAccess::Private);
}

} // namespace kestrun
