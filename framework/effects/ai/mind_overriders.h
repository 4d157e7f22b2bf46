/*
 * Declares five preset classes of one shape: private create fields that hold the authored values,
 * an ApplyOverrides that installs them on a blackboard, and a static Describe that exposes them to
 * content. The aliases ahead of the classes pair a key class with the value type it stores, and
 * for tags also with the authored type and its converter. The classes share no state, so fields of
 * the same name in two presets are authored separately. The order in which fields are declared
 * does not set the install order; the argument list in ApplyOverrides does.
 */
#pragma once
// The presets that create a mind's variables, each entry an authored key
// with its initial value, installed in this order:
//
//   AIQuestHostilityFearedDefaultVBO  the hostility, quest and fear intensity with low, medium and
//                                     high thresholds each; the quest, hostility and fear contributions
//   HostileOnlyBehaviourVBO           _isMindHostile, _isMindIdle; _hostilityIntensity,
//                                     _hostilityHighThreshold; _hostilityContribution
//   HostileOnlyAIVBO                  the hearing and seeing detections, hostile tags and targets,
//                                     the weighted move direction with its contribution, the closest
//                                     hostile unchecked for power
//   HostileQuestFearedVBO             tags, targets and enemies of a mind with quests and fear
//   PlayerOrientedAIVBO               _isStrongestEnemyPlayer
//
// Tag sets are filled from GenericKey assets (their ids).

#include <memory>
#include <string>

#include "engine/core/types/type_builder.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/detection/detection_keys.h"
#include "framework/effects/ai/character_entries.h"
#include "framework/effects/ai/perception_overriders.h"
#include "framework/fields/create_fields/collection_create_fields.h"
#include "framework/fields/create_fields/variable_create_field_variants.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

using FloatContributionCreateField =
    VariableCreateField<FloatContributionHandlerCVK, std::shared_ptr<FloatContributionHandler>>;
using Vector3ContributionCreateField =
    VariableCreateField<Vector3ContributionHandlerCVK, std::shared_ptr<Vector3ContributionHandler>>;
using MainCreateField = VariableCreateField<IMainBehaviourCVK, engine::InterfaceRef<IMainBehaviour>>;
using TagSetCreateField = VariableCreateFieldListHashSet<ListHashSetstringCVK, std::string, engine::Ref<GenericKey>,
                                                         GenericKeyToStringConverter>;
using TagTextCreateField =
    VariableCreateField<stringCVK, std::string, engine::Ref<GenericKey>, GenericKeyToStringConverter>;
using DetectorListCreateField = VariableCreateFieldList<ListBaseTriggerDetectorCVK, engine::Ref<BaseTriggerDetector>>;

// The widest of the intensity presets: it has all three thresholds for each drive, where
// HostileOnlyBehaviourVBO has just the high one for hostility.
class AIQuestHostilityFearedDefaultVBO : public VariableBlackboardOverrider {
public:
    // Declaring this override hides the base class's other ApplyOverrides overloads from name
    // lookup; the using line below brings them back for callers that hold the derived type. The
    // other presets repeat the pair for the same reason.
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<AIQuestHostilityFearedDefaultVBO>& t);

private:
    // Four independent numbers: nothing here checks that low, medium and high are authored in
    // rising order.
    FloatCreateField hostilityIntensity_, hostilityLowThreshold_, hostilityMediumThreshold_, hostilityHighThreshold_;
    FloatCreateField questIntensity_, questLowThreshold_, questMediumThreshold_, questHighThreshold_;
    FloatCreateField fearIntensity_, fearLowThreshold_, fearMediumThreshold_, fearHighThreshold_;
    // The stored value is a shared pointer to a contribution handler, not a plain float, so
    // holders of the same pointer see the same handler.
    FloatContributionCreateField questContribution_, hostilityContribution_, fearContribution_;
};

class HostileOnlyBehaviourVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<HostileOnlyBehaviourVBO>& t);

private:
    // Two separate flags; the preset itself does not keep them from being authored both true.
    BoolCreateField isMindHostile_, isMindIdle_;
    FloatCreateField hostilityIntensity_, hostilityHighThreshold_;
    FloatContributionCreateField hostilityContribution_;
};

class HostileOnlyAIVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<HostileOnlyAIVBO>& t);

private:
    DetectionCreateField hearingDetection_, seeingDetection_;
    // Authored as GenericKey references and stored as strings by the converter, so code that reads
    // the set compares text, not assets.
    TagSetCreateField hostileTargetTags_;
    // The alias comes from perception_overriders.h, and its value is a shared pointer to a
    // MainList.
    MainListCreateField hostileTargets_;
    // The handler that collects Vector3 contributions, a different variable from the resulting
    // vector on the next line.
    Vector3ContributionCreateField weightedMoveDirectionContribution_;
    Vector3CreateField weightedMoveDirection_;
    // The flag and the main below are separate variables, so whoever writes one has to keep the
    // other in step.
    BoolCreateField hasHostileNoPowerChecked_;
    MainCreateField closestHostileNoPowerChecked_;
};

class HostileQuestFearedVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<HostileQuestFearedVBO>& t);

private:
    // A set of tags, unlike orientedTargetTag_ below, which holds exactly one string converted
    // from a single GenericKey.
    TagSetCreateField detectableTags_;
    TagTextCreateField orientedTargetTag_;
    BoolCreateField isWeakerOrEqualOrientedTarget_, isStrongerClosestOrientedTarget_, isFeared_;
    TagSetCreateField hostileTargetTags_, questTags_;
    MainListCreateField hostileTargets_, questTargets_;
    // Holds engine references to detectors, not mains, hence a list alias of its own.
    DetectorListCreateField detectorList_;
    MainListCreateField detectedMains_;
    // Each of these refers to one main through an interface reference; the lists above are where
    // several can stand.
    MainCreateField strongestEnemy_, strongerClosestEnemy_, closestWeakerEnemy_, weakestEnemy_, closestQuestTarget_;
    // Plain bools beside the enemy and target entries: they are not computed from them here and
    // only start with their authored values.
    BoolCreateField hasWeakerOrEqualEnemy_, hasStrongerEnemy_, hasQuestTargets_;
    FloatCreateField distanceToStrongestEnemy_, distanceToClosestWeakerEnemy_;
    // The same contribution and vector pair as in HostileOnlyAIVBO, declared again because the two
    // presets share no common base for it.
    Vector3ContributionCreateField weightedMoveDirectionContribution_;
    Vector3CreateField weightedMoveDirection_;
};

class PlayerOrientedAIVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<PlayerOrientedAIVBO>& t);

private:
    BoolCreateField isStrongestEnemyPlayer_;
};

} // namespace kestrun
