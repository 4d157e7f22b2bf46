#pragma once
// A motion-set character that collapses as a ragdoll when the level is
// lost and stands up in its first pose when the level is reset. Its
// ragdoll switch is authored (it need not sit on the animation object).
//
//   npc->ragdollController = ragdoll;   // LevelFailed: sad motion, then ragdoll

#include "game/rope/characters/basic_motions_npc.h"

namespace game {

class RagdollNPC : public BasicMotionsNPC {
public:
    engine::Ref<velmor::RagdollController> ragdollController;

    void Awake() override;
    void OnLevelFailed(engine::Boxed payload) override;
    void OnReset(engine::Boxed payload) override;

    static void Describe(engine::TypeBuilder<RagdollNPC>& t);

private:
    engine::Vector3 modelStartPos_{};
    engine::Quaternion modelStartRotation_ = engine::Quaternion::Identity();
    RagdollPose pose_;
};

} // namespace game
