/*
 * Runs the shared life of a hazard between enabling and disabling. Enabling subscribes to the
 * level's events, adds the object to the shared list and asks the store helper for a look;
 * disabling undoes all three. The start event sets isStarted_ and calls the subclass's Move, after
 * which IsStopped defers to CheckStopped. Event references that are null are skipped.
 */
#include "game/rope/hazards/stop_target.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "game/rope/hazards/velocity_change_handler.h"

namespace game {

void StopTarget::Awake() { rigidbody = sceneObject()->GetComponent<engine::Rigidbody>(); }

void StopTarget::StartMovement(engine::Boxed payload) {
    (void)payload;
    // The flag is raised before Move, so an override already sees a started hazard. The handler's
    // calculation begins after Move, once a launch velocity has been set there.
    isStarted_ = true;
    Move();
    if (auto* handler = sceneObject()->GetComponent<VelocityChangeHandler>()) handler->StartCalculation();
}

// A body at rest before the start would pass a test such as dot <= 0, so isStarted_ is asked
// first. The short circuit also holds back overrides that act when they find a stop, such as the
// boat's drag change and the plane's fall.
bool StopTarget::IsStopped() { return isStarted_ && CheckStopped(); }

void StopTarget::OnHit(engine::Boxed payload) {
    (void)payload;
    if (IncreaseDragOnHit)
        if (engine::Rigidbody* body = rigidbody.get()) body->drag = 10.0f;
}

void StopTarget::OnReset(engine::Boxed payload) {
    (void)payload;
    // Kinematic comes first, so the simulation no longer drives the body while its pose is put
    // back.
    if (engine::Rigidbody* body = rigidbody.get()) body->isKinematic = true;
    transform()->SetRotation(startRotation);
    transform()->SetPosition(startPosition);
}

engine::SceneObject* StopTarget::InstantiateVisual(engine::SceneObject* lookTemplate) {
    if (lookTemplate == nullptr) return nullptr;
    return engine::SceneObject::Instantiate(*lookTemplate, transform());
}

// Replaces the previous instance rather than adding to it. A null template removes the old look
// and leaves visualInstance null, which TakeLook reads as no look.
void StopTarget::RefreshVisual(engine::SceneObject* lookTemplate) {
    if (engine::SceneObject* old = visualInstance.get()) engine::Object::Destroy(old);
    visualInstance = InstantiateVisual(lookTemplate);
}

// Looks the helper up afresh on each call and caches nothing. A missing key, board, variable or
// helper component ends in null, and Assign and UnAssign then do nothing.
IStoreItemsHelper* StopTarget::StoreHelper() const {
    const kestrun::BlackboardKey* board = StoreItemsBlackboardKey.get();
    const kestrun::SceneObjectCVK* key = StoreItemsManagerCVK.get();
    if (board == nullptr || key == nullptr || !kestrun::GlobalBlackboardKeeper::Contains(board) ||
        !key->GlobalContains(board))
        return nullptr;
    auto variable = key->GetGlobal(board);
    return variable == nullptr ? nullptr : IStoreItemsHelper::On(variable->Value().get());
}

void StopTarget::Assign() {
    if (IStoreItemsHelper* helper = StoreHelper()) helper->AssignVisualReciever(this);
}

void StopTarget::UnAssign() {
    if (IStoreItemsHelper* helper = StoreHelper()) helper->UnassignVisualReciever(this);
}

// The handlers are pointers to virtual members, so an event reaches the subclass's override. Reset
// and level-failed are missing from the enable table because they are added separately below; the
// disable table holds all six. A new event must be both added and removed here.
void StopTarget::Listen(bool on) {
    struct Pair {
        velmor::GameEvent* event;
        void (StopTarget::*handler)(engine::Boxed);
    };
    // Enable order; disable walks its own order below.
    const Pair enable[] = {{SimulationStartedEvent.get(), &StopTarget::StartMovement},
                           {PrepareToSimulationEvent.get(), &StopTarget::OnPrepareToSimulation},
                           {LevelSuccedEvent.get(), &StopTarget::OnLevelSucceed},
                           {HitEvent.get(), &StopTarget::OnHit}};
    const Pair disable[] = {{LevelSuccedEvent.get(), &StopTarget::OnLevelSucceed},
                            {ResetEvent.get(), &StopTarget::OnReset},
                            {HitEvent.get(), &StopTarget::OnHit},
                            {PrepareToSimulationEvent.get(), &StopTarget::OnPrepareToSimulation},
                            {SimulationStartedEvent.get(), &StopTarget::StartMovement},
                            {LevelFailedEvent.get(), &StopTarget::OnLevelFailed}};
    if (on) {
        for (const Pair& pair : enable)
            if (pair.event != nullptr) pair.event->AddInstantListener(this, pair.handler);
        if (velmor::GameEvent* reset = ResetEvent.get()) {
            // The pose to restore is taken at each enable, so a hazard moved and enabled again
            // resets to the later place. Without a ResetEvent nothing is recorded.
            startPosition = transform()->position();
            startRotation = transform()->rotation();
            reset->AddInstantListener(this, &StopTarget::OnReset);
        } else {
            engine::Debug::Log("RESET EVENT IS NULL!!!!", this);
        }
        if (velmor::GameEvent* failed = LevelFailedEvent.get()) failed->AddInstantListener(this, &StopTarget::OnLevelFailed);
    } else {
        for (const Pair& pair : disable)
            if (pair.event != nullptr) pair.event->RemoveInstantListener(this, pair.handler);
    }
}

void StopTarget::OnEnable() {
    // Only reports the gap: enabling carries on with whatever references are set.
    if (SimulationStartedEvent.get() == nullptr || LevelSuccedEvent.get() == nullptr || HitEvent.get() == nullptr ||
        StopTargets.get() == nullptr)
        engine::Debug::LogError("A stop target needs StopTargets, SimulationStartedEvent, LevelSuccedEvent and HitEvent",
                                this);
    Listen(true);
    if (velmor::SceneObjectListData* list = StopTargets.get()) {
        list->Data().emplace_back(sceneObject());
        // Invoked after the append, so listeners receive a list that already holds this object.
        list->OnValueChanged.Invoke(list->Data());
    }
    if (DefaultVisualKey.get() != nullptr) Assign();
}

void StopTarget::OnDisable() {
    if (velmor::SceneObjectListData* list = StopTargets.get()) {
        auto& objects = list->Data();
        // Erases the first matching entry only, and tolerates an object that is not listed. The
        // change is announced in either case.
        auto found = std::find(objects.begin(), objects.end(), engine::Ref<engine::SceneObject>(sceneObject()));
        if (found != objects.end()) objects.erase(found);
        list->OnValueChanged.Invoke(list->Data());
    }
    if (DefaultVisualKey.get() != nullptr) UnAssign();
    Listen(false);
}

void StopTarget::Describe(engine::TypeBuilder<StopTarget>& t) {
    t.Base<engine::Component>()
        .Field<&StopTarget::StopTargets>("StopTargets")
        .Field<&StopTarget::SimulationStartedEvent>("SimulationStartedEvent")
        .Field<&StopTarget::PrepareToSimulationEvent>("PrepareToSimulationEvent")
        .Field<&StopTarget::LevelSuccedEvent>("LevelSuccedEvent")
        .Field<&StopTarget::LevelFailedEvent>("LevelFailedEvent")
        .Field<&StopTarget::HitEvent>("HitEvent")
        .Field<&StopTarget::ResetEvent>("ResetEvent")
        .Field<&StopTarget::DefaultVisualKey>("DefaultVisualKey")
        .Field<&StopTarget::RefreshVisualEvent>("RefreshVisualEvent")
        .Field<&StopTarget::StoreItemsBlackboardKey>("StoreItemsBlackboardKey")
        .Field<&StopTarget::StoreItemsManagerCVK>("StoreItemsManagerCVK")
        .Field<&StopTarget::IncreaseDragOnHit>("IncreaseDragOnHit");
}

} // namespace game
