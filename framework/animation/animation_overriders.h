#pragma once
// Overriders that install the animation layer's variables when a
// blackboard initialises:
//
//   KinoraComponentVBO (_kinora), KinoraLayerPlayerStateVBO (_playerState)
//                               one create field under its own name
//   KinoraTransitionVBO, ClipTransitionVBO, LinearMixerTransitionVBO,
//   MixerTransition2DVBO        one create field (_field)
//   ClipTransitionVBOList       authored {Key, Value} pairs, set-or-create
//   KinoraPlayDataVBOList       {Key, Setup} pairs: each blackboard gets its
//                               own unpooled play-data instance per key
//
// Set-or-create copies the value into a present variable of the key, or
// adds a new variable of the key holding it.

#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_builder.h"
#include "framework/animation/animation_keys.h"
#include "framework/animation/kinora_layer_player_state.h"
#include "framework/animation/kinora_play_data_setup.h"
#include "framework/fields/typed_create_overriders.h"

namespace kestrun {

inline constexpr char kKinoraField[] = "_kinora";
inline constexpr char kPlayerStateField[] = "_playerState";

class KinoraComponentVBO
    : public OwnCreateFieldVBO<VariableCreateField<KinoraComponentCVK, KinoraComponentRef>, kKinoraField> {
public:
    static void Describe(engine::TypeBuilder<KinoraComponentVBO>& t);
};

class KinoraLayerPlayerStateVBO
    : public OwnCreateFieldVBO<VariableCreateField<KinoraLayerPlayerStateCVK, KinoraLayerPlayerStateCVK::ValueT>,
                               kPlayerStateField> {
public:
    static void Describe(engine::TypeBuilder<KinoraLayerPlayerStateVBO>& t);
};

#define KESTRUN_ANIMATION_SINGULAR_VBOS(X)                  \
    X(KinoraTransitionVBO, KinoraTransitionAssetCVK)        \
    X(ClipTransitionVBO, ClipTransitionCVK)                 \
    X(LinearMixerTransitionVBO, LinearMixerTransitionCVK)   \
    X(MixerTransition2DVBO, MixerTransition2DCVK)

KESTRUN_ANIMATION_SINGULAR_VBOS(KESTRUN_DECLARE_SINGULAR_VBO)

class ClipTransitionVBOList : public VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    std::vector<ClipTransitionCVK::Field>& Variables() { return variables_; }

    static void Describe(engine::TypeBuilder<ClipTransitionVBOList>& t);

private:
    std::vector<ClipTransitionCVK::Field> variables_;
};

struct KinoraPlayDataSetupEntry {
    engine::Ref<KinoraPlayDataCVK> Key;
    engine::Ref<KinoraPlayDataSetup> Setup;

    static void Describe(engine::TypeBuilder<KinoraPlayDataSetupEntry>& t);
};

class KinoraPlayDataVBOList : public VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    std::vector<KinoraPlayDataSetupEntry>& SetupList() { return setupList_; }

    static void Describe(engine::TypeBuilder<KinoraPlayDataVBOList>& t);

private:
    std::vector<KinoraPlayDataSetupEntry> setupList_;
};

} // namespace kestrun
