#pragma once
// How effects are configured and handed out: one configured effect
// (EffectStateField), where a running lingering effect is parked
// (LingeringEffectSetup), a reusable bundle (EffectStack) and the
// per-application conditions (EffectConditionField).
//
//   EffectStateField hit;                 // a data-asset effect
//   hit.AssetEffectState = damageAsset;
//   IEffectState* shared = hit.EffectState();   // never cloned for instant use
//
// Instant effects run in place on the configured object; lingering ones
// are pooled instances parked in a signalling list of effects that a
// tracking state runs. The list holds plain pointers: an instance lives in
// its pool and leaves the list before it goes back there.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/states/effect_states.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/fields/states/condition_field.h"
#include "framework/foundation/collections/signaling_list.h"
#include "framework/foundation/events/interaction_args.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/keys/key_class_macros.h"

namespace kestrun {

using EffectStateList = SignalingList<IEffectState*, IEffectState*>;
using EffectStateListRef = std::shared_ptr<EffectStateList>;

// The run-time view of an effect as a state (every effect form is one).
IActorState* AsActorState(IEffectState* effect);

// One configured effect with its target filters and condition id.
struct EffectStateField {
    std::string ConditionID;
    engine::Ref<GenericKey> ApplicableSceneObjectTag;
    engine::Ref<GenericKey> ApplicableMainTag;
    bool UseMono = false;
    engine::Ref<kestrun::EffectState> AssetEffectState;
    engine::Ref<engine::SceneObject> MonoEffectTemplate;

    // The template object's own component with UseMono, else the asset.
    IEffectState* EffectState() const;
    bool UseAsset() const { return !UseMono; }

    static void Describe(engine::TypeBuilder<EffectStateField>& t);
};

enum class LingerMode : int32_t { Source = 0, Target = 1, Global = 2 };

class SignalingListIEffectStateCVK;

struct LingeringEffectSetup {
    EffectStateField EffectState;
    kestrun::LingerMode LingerMode = kestrun::LingerMode::Source;
    engine::Ref<BlackboardKey> GlobalBBKey;
    engine::Ref<SignalingListIEffectStateCVK> lingeringListIEffects_;

    bool IsGlobal() const { return LingerMode == kestrun::LingerMode::Global; }

    static void Describe(engine::TypeBuilder<LingeringEffectSetup>& t);
};

class EffectStack : public engine::DataAsset {
public:
    std::vector<EffectStateField> InstantEffects;
    std::vector<LingeringEffectSetup> LingeringEffectSetups;

    static void Describe(engine::TypeBuilder<EffectStack>& t);
};

// A condition begun for each application, known by its id.
struct EffectConditionField {
    std::string conditionID_;
    ConditionField condition_;

    void Begin(IMainBehaviour* main) { condition_.Begin(main); }
    bool Evaluate() { return condition_.Evaluate(); }
    void End() { condition_.End(); }
    const std::string& ConditionID() const { return conditionID_; }

    static void Describe(engine::TypeBuilder<EffectConditionField>& t);
};

// One application: on whose behalf, on whom, run by whom, and where.
struct EffectApplyArgs {
    IMainBehaviour* Source = nullptr;
    IMainBehaviour* Target = nullptr;
    IMainBehaviour* Applier = nullptr;
    PositionalEffectData PositionalData;
};

#define KESTRUN_EFFECT_MODEL_KEYS(X)                                   \
    X(EffectStackCVK, PLAIN, engine::Ref<EffectStack>)                 \
    X(SignalingListIEffectStateCVK, PLAIN, EffectStateListRef)

KESTRUN_EFFECT_MODEL_KEYS(KESTRUN_DECLARE_KEY)

void RegisterEffectModelTypes();

} // namespace kestrun
