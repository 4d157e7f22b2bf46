#pragma once
// Keeps the candidates that are in clear sight: one ray per candidate from
// the eye (plus _sightOffset) toward the candidate's movement position
// raised by 0.6, against _hitLayer. The nearest hit decides: a character
// collider (tagged _colliderActorTag) whose owner pointer names the
// candidate means seen; anything else in front of it means not seen. A ray
// that hits nothing gives _hitCountZeroMeansSeen.
//
//   field-of-view output -> _viewBlockDetectedOutput

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/layer_mask.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/ai/ai_keys.h"
#include "framework/effects/ai/interval_gate.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {

class ViewBlockedMainDetectionState : public MonoStateComponent {
public:
    // One cast of the last test, for drawing the rays.
    struct RaycastInfo {
        engine::Vector3 Origin{};
        engine::Vector3 Direction{};
        float MaxDistance = 0.0f;
        bool IsHit = false;
        engine::Vector3 HitLocation{};
    };

    const std::vector<RaycastInfo>& RaycastInfos() const { return raycastInfos_; }
    void UpdateViewBlockedDetection();

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<ViewBlockedMainDetectionState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    // Seen, not seen, or unchanged (nothing with a collider was hit).
    enum class Verdict { Seen, NotSeen, Unchanged };

    void OnUpdate();
    void OnRemovedFromFieldOfViewDetection(MainList* list, MainRef removed);
    Verdict Judge(const IMainBehaviour* main, int count, const engine::RaycastHit*& decider) const;
    void ReleaseCandidates();

    VarField<SignalingListIMainBehaviourCVK> viewBlockDetectedOutput_;
    VarField<SignalingListIMainBehaviourCVK> usedDetectionList_;
    VarField<TransformCVK> sightTransform_;
    engine::Vector3 sightOffset_{};
    float maxDistance_ = 30.0f;
    engine::LayerMask hitLayer_{};
    bool hitCountZeroMeansSeen_ = true;
    std::string colliderActorTag_ = "CharacterActor";
    float viewBlockTestInterval_ = 0.0f;
    IntervalGate gate_;
    std::array<engine::RaycastHit, 100> hits_{};
    std::vector<RaycastInfo> raycastInfos_;
    UpdateHook hook_;
    std::weak_ptr<MainList> candidates_;
};

} // namespace kestrun
