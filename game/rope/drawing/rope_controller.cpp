/*
 * Turns pointer input into ropes and keeps the length budget they are paid from. StartRope begins
 * a rope at the pin under the pointer, UpdateRope stretches it to the drag point once it is ready,
 * and AttachRope connects it to a second pin and charges its length. The rope objects belong to
 * the RopeConnectionController on the same scene object; this class holds currentUsedRopeLength_
 * and createdRopePacks_, the ropes it drew in order, which undo relies on. Normal rope is spent
 * first and extra rope covers the rest. Game events prepare the simulation, drop the unfinished
 * rope or reset the budget.
 */
#include "game/rope/drawing/rope_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_solver.h"
#include "engine/ui/text_label.h"
#include "game/rope/drawing/extra_rope_amount_syncer.h"
#include "game/rope/drawing/rope_configuration.h"
#include "game/rope/drawing/rope_connection_controller.h"
#include "game/rope/drawing/rope_pack.h"
#include "game/rope/drawing/rope_pin.h"
#include "game/rope/drawing/s_layer.h"
#include "studio/extensions/math3d.h"

namespace game {

namespace {
constexpr float kPinRayLength = 100.0f;
constexpr float kSurfaceRayLength = 40.0f;
// Height of the plane the drag point moves on in levels that are not vertical.
constexpr float kDragPlaneHeight = 0.5f;
} // namespace

// Names pairs of pins and the configuration whose physical properties a rope between them takes
// on.
void SpecialPinCouples::Describe(engine::TypeBuilder<SpecialPinCouples>& t) {
    t.Field<&SpecialPinCouples::Couples>("Couples").Field<&SpecialPinCouples::RopeConfiguration>("RopeConfiguration");
}

void RopeController::Awake() {
    // Any of these three may come back null. The camera is looked up again on use, and the other
    // two are tested before they are used.
    camera_ = engine::Camera::main();
    extraRopeSyncer_ = sceneObject()->GetComponent<ExtraRopeAmountSyncer>();
    connectionController_ = sceneObject()->GetComponent<RopeConnectionController>();
}

void RopeController::Start() {
    Listen(true);
    // Nothing is used yet, so the normal rope shows as 100 percent.
    UpdateDisplayValues(MaxRopeLength, ExtraAmount());
}

// The event assets outlive the level scene.
void RopeController::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    Listen(false);
}

void RopeController::Listen(bool on) {
    // Repeated calls with the same value do nothing, so handlers are not added twice.
    if (on == listening_) return;
    listening_ = on;
    struct Pair {
        velmor::GameEvent* event;
        void (RopeController::*handler)(engine::Boxed);
    };
    // Adding and removing go through the same table, so a new event needs one entry here to be
    // both registered and released. Events left unassigned are skipped.
    const Pair pairs[] = {{PrepareSimulationEvent.get(), &RopeController::PrepareToSimulation},
                          {LevelSucceedEvent.get(), &RopeController::OnLevelSucceed},
                          {HintWantedEvent.get(), &RopeController::OnHintWanted},
                          {ExtraRopeGainedEvent.get(), &RopeController::OnExtraRopeGained},
                          {ResetGameEvent.get(), &RopeController::OnReset}};
    for (const Pair& pair : pairs) {
        if (pair.event == nullptr) continue;
        if (on) pair.event->AddInstantListener(this, pair.handler);
        else pair.event->RemoveInstantListener(this, pair.handler);
    }
}

engine::Camera* RopeController::CurrentCamera() {
    // Looked up again when the cached camera is gone.
    if (camera_.get() == nullptr) camera_ = engine::Camera::main();
    return camera_.get();
}

engine::Vector3 RopeController::DragScreenPosition() {
    // The first touch takes precedence; the mouse position is used when nothing touches the
    // screen.
    if (engine::Input::touchCount() > 0) {
        const engine::Vector2 p = engine::Input::GetTouch(0).position;
        return {p.x, p.y, 0.0f};
    }
    return engine::Input::mousePosition();
}

float RopeController::ExtraAmount() {
    ExtraRopeAmountSyncer* syncer = extraRopeSyncer_.get();
    return syncer == nullptr ? 0.0f : syncer->ExtraRopeAmount();
}

// Gate for UpdateRope and AttachRope. A non-null result also proves that connectionController_ is
// set, so both use it without another test. If the start pin or the rope has disappeared, the rope
// is dropped here, which leaves StartRope free to begin a new one.
RopePack* RopeController::ReadyRope() {
    RopeConnectionController* connection = connectionController_.get();
    if (connection == nullptr || !connection->LastRopeReady() || !connection->ActiveRopePack()) return nullptr;
    RopePack* pack = connection->ActiveRopePack().get();
    if (pack->StartCollider() == nullptr || pack->rope.get() == nullptr) {
        engine::Debug::LogWarning("The start pin of the rope being drawn is gone; the rope is dropped", this);
        connection->DestroyActiveRopePack();
        return nullptr;
    }
    return pack;
}

bool RopeController::StartRope() {
    RopeConnectionController* connection = connectionController_.get();
    if (connection == nullptr) return false;
    // One rope at a time: a rope that is being generated or waits to be attached blocks a new one.
    if (connection->LastRopeReady() || connection->GenerationInProgress()) return false;
    engine::RopeCollider* pin = nullptr;
    if (!IsHittingPin(pin)) return false;
    // AttachRope measures from this moment to tell a later click on the start pin from the one
    // that began the rope.
    ropeGeneratedTime_ = engine::Time::time();
    lastVibratedLength_ = 0.0f;
    connection->PrepareRope(pin);
    return true;
}

// Writes pin only on success, so the caller's value survives a miss. The RopeCollider must sit on
// the same scene object as the physics collider that was hit.
bool RopeController::IsHittingPin(engine::RopeCollider*& pin) {
    engine::Camera* camera = CurrentCamera();
    if (camera == nullptr) return false;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    const int mask = StaticLayers::ToLayer(SLayer::RopePinLayer) | StaticLayers::ToLayer(SLayer::ExtraRopePinLayer);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kPinRayLength, mask, engine::QueryTriggerInteraction::Ignore)) return false;
    engine::Collider* collider = hit.collider.get();
    engine::RopeCollider* found = collider == nullptr ? nullptr : collider->sceneObject()->GetComponent<engine::RopeCollider>();
    if (found == nullptr) return false;
    pin = found;
    return true;
}

// Finds the world point under the pointer, either on a surface hit by a ray or on a flat plane.
// Without a camera, or when the surface ray misses, the result is the zero vector.
engine::Vector3 RopeController::GetMouseIntersectPosition(float yOffset) {
    engine::Vector3 result{};
    engine::Camera* camera = CurrentCamera();
    if (camera == nullptr) return result;
    const engine::Ray ray = camera->ScreenPointToRay(DragScreenPosition());
    if (RopeDrawingWithRaycasting) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(ray, hit, kSurfaceRayLength, StaticLayers::ToLayer(SLayer::RopeDrawingRaycastLayer),
                                     engine::QueryTriggerInteraction::Ignore))
            result = hit.point;
        return result;
    }
    // Vertical levels drag on the plane z = 0 and ignore yOffset; others drag on the horizontal
    // plane y = yOffset. A ray pointing straight down from (2, 10, 3) with an offset of 0.5 meets
    // it at (2, 0.5, 3).
    const engine::Vector3 normal = VerticalLevel ? engine::Vector3{0, 0, -1} : engine::Vector3{0, 1, 0};
    const engine::Vector3 planePoint = VerticalLevel ? engine::Vector3{} : engine::Vector3{0, yOffset, 0};
    velmor::Math3d::LinePlaneIntersection(result, ray.origin(), ray.direction(), normal, planePoint);
    return result;
}

float RopeController::ConvertExtraRopeToIngameRopeLength() { return ConvertExtraRopeToIngameRopeLength(ExtraAmount()); }

float RopeController::ConvertIngameRopeLengthToExtraRope() { return ConvertIngameRopeLengthToExtraRope(ExtraAmount()); }

// Extra rope counts as additional length: with a MaxRopeLength of 10, 8 used and extra worth 3
// units, 5 units are left.
float RopeController::GetRemainingRopeLength() {
    return ConvertExtraRopeToIngameRopeLength() + MaxRopeLength - currentUsedRopeLength_;
}

// Works out what would be left after adding newAddedLength, without changing any state. The return
// value is normal rope in length units, while the out parameter is extra rope in percent of
// MaxRopeLength. With a maximum of 10, 8 used and 3 added, normal rope is 1 short; if the extra
// converts to 3 units, 2 remain, so the result is 0 and the extra becomes 20.
float RopeController::GetUsedRemainingRopeLength(float newAddedLength, float& extraRemainingRopeLength) {
    extraRemainingRopeLength = ExtraAmount();
    const float remaining = MaxRopeLength - currentUsedRopeLength_ - newAddedLength;
    // As long as normal rope suffices, including when it is used up exactly, the extra amount
    // stays as it is.
    if (!(remaining < 0.0f)) return remaining;
    const float extraLength = ConvertExtraRopeToIngameRopeLength(extraRemainingRopeLength);
    extraRemainingRopeLength = std::max(remaining + extraLength, 0.0f) / MaxRopeLength * 100.0f;
    return 0.0f;
}

// Previews the cost of the current drag without charging it; the budget changes only when the rope
// is attached. The display follows the pointer even beyond the limits, while the rope stays at the
// last point it could reach.
void RopeController::UpdateRope() {
    RopePack* pack = ReadyRope();
    if (pack == nullptr) return;
    const engine::Vector3 point = GetMouseIntersectPosition(kDragPlaneHeight);
    const float distance = engine::Vector3::Distance(point, pack->rope->transform()->position());
    const float total = GetRemainingRopeLength();
    float extra = 0.0f;
    const float remaining = GetUsedRemainingRopeLength(distance, extra);
    UpdateDisplayValues(remaining, extra);
    // Kept so that OnExtraRopeGained can redraw the display without a new drag position.
    lastUpdateCurrent_ = remaining;
    RopeConfiguration* configuration = connectionController_->Configuration.get();
    // Without a configuration the limit is 0, so the rope does not move at all.
    const float longest = configuration == nullptr ? 0.0f : configuration->MaxSingleRopeLength();
    if (distance < total && distance < longest) {
        connectionController_->UpdatePosition(point, distance);
        CheckForVibration(distance);
    } else if (distance >= total && !ropeLengthReachedMax_) {
        // Latched, so holding the pointer beyond the budget does not raise the event on each
        // update. Exceeding just the single-rope limit raises nothing.
        ropeLengthReachedMax_ = true;
        if (auto* event = RopeLengthReachedMaxEvent.get())
            event->Raise(engine::Boxed::Adopt(engine::TypeOf<RopePack>(), connectionController_->ActiveRopePack()));
    }
}

// Connects the ready rope to the pin under the pointer. It does nothing if there is no such pin,
// if the two pins are already joined, or if the distance reaches the remaining budget or the
// single-rope limit.
void RopeController::AttachRope() {
    RopePack* pack = ReadyRope();
    if (pack == nullptr) return;
    engine::RopeCollider* pin = nullptr;
    if (!IsHittingPin(pin)) return;
    RopeConnectionController& connection = *connectionController_;
    if (pin == pack->StartCollider()) {
        // The delay of one second keeps the click that started the rope from dropping it again at
        // once.
        if (BreakLastConnectionOnClick && engine::Time::time() - ropeGeneratedTime_ > 1.0f)
            connection.DestroyActiveRopePack();
        return;
    }
    if (CheckForDuplicateConnection(pack->StartCollider(), pin)) return;
    const float distance = engine::Vector3::Distance(pin->transform()->position(), pack->rope->transform()->position());
    const float total = GetRemainingRopeLength();
    const RopeConfiguration* configuration = connection.Configuration.get();
    const float longest = configuration == nullptr ? 0.0f : configuration->MaxSingleRopeLength();
    if (!(distance < total && distance < longest)) return;
    // Runs before the connection, when the pack does not know its end pin yet, so that pin is
    // passed in.
    ApplySpecialCouple(*pack, pin->sceneObject()->GetComponent<RopePin>());
    // Must precede ConnectActiveRopeTo, which resets the active pack; afterwards there would be
    // nothing left to record for undo.
    createdRopePacks_.push_back(connection.ActiveRopePack());
    connection.ConnectActiveRopeTo(pin, distance);
    // Charged after the connection, so listeners called by ConnectActiveRopeTo still see the
    // budget without this rope.
    SyncRemainingRopeLength(distance);
    ropeGeneratedTime_ = engine::Time::time();
    if (!firstPinConnected_) {
        firstPinConnected_ = true;
        if (auto* event = FirstPinConnectedEvent.get()) event->Raise();
    }
}

// The first entry that lists the pair decides, even if it has no configuration; later entries are
// not looked at. Thickness and look stay those of the original configuration.
void RopeController::ApplySpecialCouple(RopePack& pack, const RopePin* endPin) {
    const RopePin* startPin = pack.StartPin();
    if (specialPinCouplesArray.empty() || startPin == nullptr || endPin == nullptr) return;
    for (const SpecialPinCouples& entry : specialPinCouplesArray) {
        const bool joins = std::any_of(entry.Couples.begin(), entry.Couples.end(), [&](const SolutionCouple& couple) {
            return couple.Equals(startPin->PinID, endPin->PinID);
        });
        if (!joins) continue;
        if (const RopeConfiguration* configuration = entry.RopeConfiguration.get())
            configuration->ApplyPhysicalProperties(pack.rope.get());
        return;
    }
}

void RopeController::SyncRemainingRopeLength(float newAddedLength) {
    float extra = 0.0f;
    const float remaining = GetUsedRemainingRopeLength(newAddedLength, extra);
    // Used length counts normal rope only and stops at MaxRopeLength: with a maximum of 10 and 8
    // used, adding 3 leaves 0 remaining and sets it to 10. The missing unit has been taken from
    // the extra amount, which is handed to the syncer.
    currentUsedRopeLength_ = MaxRopeLength - remaining;
    if (ExtraRopeAmountSyncer* syncer = extraRopeSyncer_.get()) syncer->SyncExtraRope(extra);
}

bool RopeController::CheckForDuplicateConnection(const engine::RopeCollider* start,
                                                 const engine::RopeCollider* end) const {
    const RopeConnectionController* connection = connectionController_.get();
    if (connection == nullptr) return false;
    return std::any_of(connection->Ropes().begin(), connection->Ropes().end(), [&](const PackPtr& pack) {
        const engine::RopeCollider* a = pack->StartCollider();
        const engine::RopeCollider* b = pack->EndCollider();
        // Direction does not matter: a rope from A to B also rules out one from B to A. The search
        // covers all connected ropes, including those this controller did not draw.
        return (a == start && b == end) || (a == end && b == start);
    });
}

void RopeController::CheckForVibration(float deltaLength) {
    // Splits MaxRopeLength into 20 steps and plays a haptic pulse once the length has moved by
    // more than one step since the last pulse. With a maximum of 10 a step is 0.5 units;
    // shortening the rope counts as well.
    const float ticks = deltaLength / MaxRopeLength * 20.0f;
    if (std::fabs(ticks - lastVibratedLength_) > 1.0f) {
        engine::Haptics::Play(engine::HapticType::LightImpact);
        lastVibratedLength_ = ticks;
    }
}

std::string RopeController::ToFormatedString(float value) {
    return std::to_string(static_cast<long long>(engine::Mathf::Round(value)));
}

// Takes the normal rope as a length and the extra rope as a percentage. With a maximum of 10, 4
// left and 20 extra, the text data reads "40+20" and the label "60". The label rounds the sum, so
// 40.4 and 20.4 give "40+20" but "61".
void RopeController::UpdateDisplayValues(float remainingLength, float remainingExtraRope) {
    const float percent = std::max(remainingLength / MaxRopeLength * 100.0f, 0.0f);
    const std::string normal = ToFormatedString(percent);
    std::string dataText = normal;
    std::string levelText = normal;
    if (remainingExtraRope > 0.0f) {
        dataText = normal + "+" + ToFormatedString(remainingExtraRope);
        levelText = ToFormatedString(percent + remainingExtraRope);
    }
    if (auto* data = RemainingNormalRopeLengthData.get()) data->SetData(percent);
    if (auto* data = RemainingExtraRopeLengthData.get()) data->SetData(remainingExtraRope);
    if (auto* data = RemaininRopeTextData.get()) data->SetData(dataText);
    if (auto* label = RemainingRopeLengthText.get()) label->text = levelText;
}

void RopeController::RefreshAfterUndo() {
    const velmor::FloatData* extra = RemainingExtraRopeLengthData.get();
    // UpdateDisplayValues stores the extra amount in this data object, so an undo shows the last
    // displayed value again. The syncer is asked only when no data object is assigned.
    UpdateDisplayValues(MaxRopeLength - currentUsedRopeLength_, extra == nullptr ? ExtraAmount() : extra->Data());
}

void RopeController::DestroyLastConnected() {
    if (createdRopePacks_.empty()) return;
    UndoRopePack(createdRopePacks_.back());
}

// Takes back a rope together with the length it cost, or merely destroys it if this controller did
// not draw it.
void RopeController::UndoRopePack(const PackPtr& ropePack) {
    if (!ropePack) return;
    // The argument may be an element of createdRopePacks_, as in DestroyLastConnected, so a copy
    // is held before the list is changed.
    PackPtr pack = ropePack;
    auto listed = std::find(createdRopePacks_.begin(), createdRopePacks_.end(), pack);
    RopeConnectionController* connection = connectionController_.get();
    if (listed == createdRopePacks_.end()) {
        // A rope this controller did not draw (an authored one) cost no budget.
        if (connection != nullptr) connection->DestroyRopePack(pack, true);
        return;
    }
    const engine::RopeCollider* start = pack->StartCollider();
    const engine::RopeCollider* end = pack->EndCollider();
    // The cost is measured from pin to pin before the pack is destroyed. If either collider is
    // gone, the used length stays unchanged.
    if (start != nullptr && end != nullptr)
        currentUsedRopeLength_ -= engine::Vector3::Distance(start->transform()->position(), end->transform()->position());
    if (connection != nullptr) connection->DestroyRopePack(pack, true);
    createdRopePacks_.erase(std::find(createdRopePacks_.begin(), createdRopePacks_.end(), pack));
    RefreshAfterUndo();
}

void RopeController::PrepareToSimulation(engine::Boxed payload) {
    (void)payload;
    RopeConnectionController* connection = connectionController_.get();
    if (connection == nullptr) return;
    // The unfinished rope goes first: it is not in the connected list, so EnableTearing would pass
    // it over.
    connection->DestroyActiveRopePack();
    connection->EnableTearing(true);
    if (engine::RopeSolver* solver = connection->TevSolver()) solver->damping = RopeDamping;
    // Dropping the active rope does not hide the grab point's visual, so that is done here.
    if (engine::SceneObject* visual = connection->GrabPointVisual()) visual->SetActive(false);
}

void RopeController::OnLevelSucceed(engine::Boxed payload) {
    (void)payload;
    // Also removes the tear listeners, so no tear is reported once the level is won.
    if (RopeConnectionController* connection = connectionController_.get()) connection->EnableTearing(false);
}

void RopeController::OnHintWanted(engine::Boxed payload) {
    (void)payload;
    // Removes only the rope being drawn; connected ropes and their cost remain.
    if (RopeConnectionController* connection = connectionController_.get()) connection->DestroyActiveRopePack();
}

// The display shows the extra rope the player now has (a grant on top of
// an earlier 30 is 130), not the grant alone.
void RopeController::OnExtraRopeGained(engine::Boxed payload) {
    (void)payload;
    extraRopeGained_ = true;
    UpdateDisplayValues(lastUpdateCurrent_, ExtraAmount());
}

// Every rope goes, so the budget they held comes back and nothing is left
// to undo.
void RopeController::OnReset(engine::Boxed payload) {
    (void)payload;
    // This covers the rope being drawn and ropes this controller did not draw, as well as those it
    // lists for undo.
    if (RopeConnectionController* connection = connectionController_.get()) connection->DestroyAllRopes();
    createdRopePacks_.clear();
    currentUsedRopeLength_ = 0.0f;
    UpdateDisplayValues(MaxRopeLength, ExtraAmount());
}

// Points into the connection controller, so it is valid only while that component lives, and null
// when there is none.
kestrun::MulticastAction<RopePin*, RopePin*, engine::Rope*>* RopeController::OnPinConnected() const {
    RopeConnectionController* connection = connectionController_.get();
    return connection == nullptr ? nullptr : &connection->OnRopeConnectedToBothPins;
}

const std::vector<RopeController::PackPtr>& RopeController::Ropes() const {
    // A static empty list gives the returned reference something lasting to refer to when there is
    // no connection controller.
    static const std::vector<PackPtr> none;
    const RopeConnectionController* connection = connectionController_.get();
    return connection == nullptr ? none : connection->Ropes();
}

// Lists the authored settings and assets; the used length, the undo list and the one-time flags
// are run-time state.
void RopeController::Describe(engine::TypeBuilder<RopeController>& t) {
    t.Base<engine::Component>()
        .Field<&RopeController::PrepareSimulationEvent>("PrepareSimulationEvent")
        .Field<&RopeController::LevelSucceedEvent>("LevelSucceedEvent")
        .Field<&RopeController::HintWantedEvent>("HintWantedEvent")
        .Field<&RopeController::RopeLengthReachedMaxEvent>("RopeLengthReachedMaxEvent")
        .Field<&RopeController::ExtraRopeGainedEvent>("ExtraRopeGainedEvent")
        .Field<&RopeController::FirstPinConnectedEvent>("FirstPinConnectedEvent")
        .Field<&RopeController::ResetGameEvent>("ResetGameEvent")
        .Field<&RopeController::RemainingNormalRopeLengthData>("RemainingNormalRopeLengthData")
        .Field<&RopeController::RemainingExtraRopeLengthData>("RemainingExtraRopeLengthData")
        .Field<&RopeController::RemaininRopeTextData>("RemaininRopeTextData")
        .Field<&RopeController::RemainingRopeLengthText>("RemainingRopeLengthText")
        .Field<&RopeController::MaxRopeLength>("MaxRopeLength")
        .Field<&RopeController::ContiniousRope>("ContiniousRope")
        .Field<&RopeController::BreakLastConnectionOnClick>("BreakLastConnectionOnClick")
        .Field<&RopeController::RopeDrawingWithRaycasting>("RopeDrawingWithRaycasting")
        .Field<&RopeController::specialPinCouplesArray>("specialPinCouplesArray")
        .Field<&RopeController::VerticalLevel>("VerticalLevel")
        .Field<&RopeController::RopeDamping>("RopeDamping");
}

} // namespace game
