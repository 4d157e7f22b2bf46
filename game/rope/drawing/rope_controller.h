#pragma once
// The input side of drawing ropes in a level: picks pins under the
// pointer, maps drags to the drawing plane (or surface), spends the rope
// budget, refuses duplicate and over-long ropes, gives special pin couples
// their own rope properties, keeps the undo stack and shows what is left.
//
//   if (controller->StartRope()) ...    // a press on a pin
//   controller->UpdateRope();           // every frame of the hold
//   controller->AttachRope();           // the release, on another pin
//
// The ropes themselves are the RopeConnectionController's on the same
// object; this class only decides when and how long. The budget is the
// normal budget (MaxRopeLength world units) plus the persistent extra rope
// of the ExtraRopeAmountSyncer, in percent of MaxRopeLength.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/foundation/events/multicast_action.h"
#include "game/rope/drawing/extra_rope_amount_syncer.h"
#include "game/rope/drawing/level_solutions.h"
#include "game/rope/drawing/rope_connection_controller.h"
#include "studio/data/data_assets.h"
#include "studio/events/game_event.h"

namespace engine {
class Camera;
class Rope;
class RopeCollider;
class TextLabel;
} // namespace engine

namespace game {

class RopeConfiguration;
class RopePack;
class RopePin;

struct SpecialPinCouples {
    std::vector<SolutionCouple> Couples;
    engine::Ref<game::RopeConfiguration> RopeConfiguration;

    static void Describe(engine::TypeBuilder<SpecialPinCouples>& t);
};

class RopeController : public engine::Component {
public:
    using PackPtr = std::shared_ptr<RopePack>;

    engine::Ref<velmor::GameEvent> PrepareSimulationEvent;
    engine::Ref<velmor::GameEvent> LevelSucceedEvent;
    engine::Ref<velmor::GameEvent> HintWantedEvent;
    engine::Ref<velmor::GameEvent> RopeLengthReachedMaxEvent;
    engine::Ref<velmor::GameEvent> ExtraRopeGainedEvent;
    engine::Ref<velmor::GameEvent> FirstPinConnectedEvent;
    engine::Ref<velmor::GameEvent> ResetGameEvent;
    engine::Ref<velmor::FloatData> RemainingNormalRopeLengthData;
    engine::Ref<velmor::FloatData> RemainingExtraRopeLengthData;
    engine::Ref<velmor::StringData> RemaininRopeTextData;
    engine::Ref<engine::TextLabel> RemainingRopeLengthText;
    float MaxRopeLength = 20.0f;
    // Authored; nothing depends on it.
    bool ContiniousRope = false;
    bool BreakLastConnectionOnClick = false;
    bool RopeDrawingWithRaycasting = false;
    std::vector<SpecialPinCouples> specialPinCouplesArray;
    bool VerticalLevel = false;
    float RopeDamping = 0.75f;

    bool StartRope();
    void UpdateRope();
    void AttachRope();
    bool IsHittingPin(engine::RopeCollider*& pin);
    engine::Vector3 GetMouseIntersectPosition(float yOffset);
    float GetRemainingRopeLength();
    float GetUsedRemainingRopeLength(float newAddedLength, float& extraRemainingRopeLength);
    float ConvertExtraRopeToIngameRopeLength();
    float ConvertExtraRopeToIngameRopeLength(float amount) const { return amount * MaxRopeLength / 100.0f; }
    float ConvertIngameRopeLengthToExtraRope();
    float ConvertIngameRopeLengthToExtraRope(float length) const { return length / MaxRopeLength * 100.0f; }
    void SyncRemainingRopeLength(float newAddedLength);
    bool CheckForDuplicateConnection(const engine::RopeCollider* start, const engine::RopeCollider* end) const;
    void CheckForVibration(float deltaLength);
    void UpdateDisplayValues(float remainingLength, float remainingExtraRope);
    void DestroyLastConnected();
    void UndoRopePack(const PackPtr& ropePack);

    void PrepareToSimulation(engine::Boxed payload);
    void OnLevelSucceed(engine::Boxed payload);
    void OnHintWanted(engine::Boxed payload);
    void OnExtraRopeGained(engine::Boxed payload);
    void OnReset(engine::Boxed payload);

    // Rounded to the nearest integer, halves to even.
    static std::string ToFormatedString(float value);

    kestrun::MulticastAction<RopePin*, RopePin*, engine::Rope*>* OnPinConnected() const;
    const std::vector<PackPtr>& Ropes() const;
    float RemainingRopeLength() const { return MaxRopeLength - currentUsedRopeLength_; }
    float TotalRopeLength() const { return MaxRopeLength; }
    bool ExtraRopeGained() const { return extraRopeGained_; }
    bool UndoAvailable() const { return !createdRopePacks_.empty(); }

    const std::vector<PackPtr>& createdRopePacks() const { return createdRopePacks_; }
    float currentUsedRopeLength() const { return currentUsedRopeLength_; }
    void SetCurrentUsedRopeLength(float length) { currentUsedRopeLength_ = length; }
    RopeConnectionController* connectionController() const { return connectionController_.get(); }
    ExtraRopeAmountSyncer* extraRopeSyncer() const { return extraRopeSyncer_.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<RopeController>& t);

private:
    engine::Camera* CurrentCamera();
    // The first touch, else the mouse: a device without touch still drags.
    static engine::Vector3 DragScreenPosition();
    // The active rope, when ready and still hanging from its start pin; a
    // rope whose start pin was destroyed is dropped.
    RopePack* ReadyRope();
    float ExtraAmount();
    void ApplySpecialCouple(RopePack& pack, const RopePin* endPin);
    void Listen(bool on);
    void RefreshAfterUndo();

    engine::Ref<engine::Camera> camera_;
    std::vector<PackPtr> createdRopePacks_;
    bool ropeLengthReachedMax_ = false;
    bool extraRopeGained_ = false;
    float currentUsedRopeLength_ = 0.0f;
    bool firstPinConnected_ = false;
    engine::Ref<ExtraRopeAmountSyncer> extraRopeSyncer_;
    engine::Ref<RopeConnectionController> connectionController_;
    float ropeGeneratedTime_ = 0.0f;
    float lastUpdateCurrent_ = 0.0f;
    float lastVibratedLength_ = 0.0f;
    bool listening_ = false;
};

} // namespace game
