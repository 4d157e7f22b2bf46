/*
 * Turns what a concrete query puts in the potential store into enter and exit events, by comparing
 * it on each pass with the confirmed store of the current mode. Exits arise in two places: in
 * TryLocalExit, when an entry leaves the potential store, and in ApplyFiltersAndConfirmDetected,
 * when an entry is still there but no longer passes. The query runs before walking_ is raised, so
 * it may feed the store, while event handlers run with it raised and are refused. StopIfNot ends
 * the cycle and, if so configured, empties the stores.
 */
#include "framework/detection/queries/detection_component.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "framework/detection/ownership/collider_owner.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {
namespace {

// Raises while the books are walked; feeding the component meanwhile is refused.
struct WalkGuard {
    explicit WalkGuard(int& depth) : depth_(depth) { ++depth_; }
    ~WalkGuard() { --depth_; }
    // A copy would lower the depth a second time for one raise, and Refused would then let calls
    // through in the middle of a walk.
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;
    int& depth_;
};

} // namespace

// A refused call is dropped, not queued, so a handler that wants its effect has to make the call
// again once the walk is over.
bool DetectionComponent::Refused(const char* operation) const {
    if (walking_ == 0) return false;
    engine::Debug::LogError(std::string("DetectionComponent: ") + operation +
                                " was called from a detection event; the call is ignored",
                            this);
    return true;
}

void DetectionComponent::Start() {
    if (beginOnStart_) BeginIfNot();
}

void DetectionComponent::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    StopIfNot();
}

void DetectionComponent::BeginIfNot() {
    // isRunning_ is tested first, so beginning a component that already runs is ignored without an
    // error, even from a handler.
    if (isRunning_ || Refused("BeginIfNot")) return;
    // The wait counts from here: begun at 10.0 with a wait of 0.5, the update at 10.4 does nothing
    // and the first pass comes at 10.5 or later.
    lastUpdateTime_ = engine::Time::time();
    if (useMultiple_) exitedMultiMaster_.clear();
    OnBegin();
    StaticUpdater::SubscribeUpdate({this, &DetectionComponent::DetectionPass});
    isRunning_ = true;
}

void DetectionComponent::StopIfNot() {
    if (!isRunning_ || Refused("StopIfNot")) return;
    StaticUpdater::UnsubscribeUpdate({this, &DetectionComponent::DetectionPass});
    OnStop();
    if (resetSetOnStop_) ResetOnStop();
    // Cleared last, so that a handler of the reset's exit events that calls StopIfNot or
    // BeginIfNot cannot start a second stop or a new run halfway through.
    isRunning_ = false;
}

void DetectionComponent::TryLocalEnter(const DetectionArgs& args) {
    if (Refused("TryLocalEnter")) return;
    if (!potentialDetectedDictionary_.Contains(args.OtherSceneObject))
        potentialDetectedDictionary_.Insert(args.OtherSceneObject, args);
}

// Erases by scene object, whichever collider args carries. The exit events are raised before this
// returns, and an object without an entry causes no exit pass.
void DetectionComponent::TryLocalExit(const DetectionArgs& args) {
    if (Refused("TryLocalExit")) return;
    if (!potentialDetectedDictionary_.Erase(args.OtherSceneObject)) return;
    HandleNonExistentExits();
}

void DetectionComponent::DetectionPass() {
    const float now = engine::Time::time();
    if (waitPerUpdate_ > 0.0f && now - lastUpdateTime_ < waitPerUpdate_) return;
    // Set to now rather than advanced by the wait, so a late pass is not made up for: with a wait
    // of 0.5, a pass at 10.6 puts the next at 11.1 or later.
    lastUpdateTime_ = now;
    OnRequirePotentialDetected();
    ApplyFiltersAndConfirmDetected();
}

// The first filter that fails ends the test, so later ones are not called for that entry. Empty
// slots in the list are skipped, and with no filters everything outside the ignored set passes.
bool DetectionComponent::Passes(const DetectionArgs& args) {
    if (IgnoredSceneObjects.Contains(args.OtherSceneObject)) return false;
    for (const auto& filter : continuousDetectionFilters_)
        if (filter && !filter->Filter(this, args)) return false;
    return true;
}

void DetectionComponent::ApplyFiltersAndConfirmDetected() {
    WalkGuard guard(walking_);
    for (const auto& [object, args] : potentialDetectedDictionary_) {
        const bool passes = Passes(args);
        if (useMultiple_) {
            if (passes)
                HandleMultiEnter(args);
            else
                HandleMultiExit(args);
            continue;
        }
        if (passes) {
            if (confirmedSingularDetected_.Contains(object)) continue;
            // Stored before the events, so a handler that reads the confirmed store already finds
            // the object.
            confirmedSingularDetected_.Insert(object, args);
            RaiseSingleEnter(args);
            RaiseMasterEnter(args);
        } else if (const DetectionArgs* stored = confirmedSingularDetected_.Find(object)) {
            // Copied because stored points into the map entry that the next line erases, while the
            // events still need its values.
            const DetectionArgs removed = *stored;
            confirmedSingularDetected_.Erase(object);
            RaiseSingleExit(removed);
            RaiseMasterExit(removed);
        }
    }
}

// The key of multiple mode. Colliders whose pointers name the same owner share a record; one
// without a pointer, or whose pointer gives no owner, is filed under its own object.
engine::SceneObject* DetectionComponent::OwnerOf(const DetectionArgs& args) const {
    if (args.HasColliderOwnerPointer && args.ColliderOwnerPointer != nullptr)
        if (engine::SceneObject* owner = args.ColliderOwnerPointer->OwnerSceneObject()) return owner;
    return args.OtherSceneObject;
}

// The first collider of an owner raises single and master enter, further ones only single enter.
// With colliders A then B of one owner, the events are single A, master A, single B. The demand
// for a main applies only when both detectMain_ and detectOnlyMain_ are set.
void DetectionComponent::HandleMultiEnter(const DetectionArgs& args) {
    if (detectMain_ && detectOnlyMain_ && args.OtherMain == nullptr) return;
    engine::SceneObject* owner = OwnerOf(args);
    engine::Collider* collider = args.OtherCollider.get();
    if (MultipleDetection* record = confirmedMultipleDetected_.Find(owner)) {
        if (record->Find(collider) != nullptr) return;
        record->DetectionArgMap.emplace_back(collider, args);
        RaiseSingleEnter(args);
        return;
    }
    MultipleDetection created;
    created.DetectionArgMap.emplace_back(collider, args);
    confirmedMultipleDetected_.Insert(owner, std::move(created));
    RaiseSingleEnter(args);
    RaiseMasterEnter(args);
}

// Mirrors HandleMultiEnter: each recorded collider that stops passing raises a single exit, and
// the one that leaves the record empty raises the master exit too. Entries that were never
// confirmed end at one of the early returns.
void DetectionComponent::HandleMultiExit(const DetectionArgs& args) {
    engine::SceneObject* owner = OwnerOf(args);
    MultipleDetection* record = confirmedMultipleDetected_.Find(owner);
    if (record == nullptr) return;
    const DetectionArgs* stored = record->Find(args.OtherCollider.get());
    if (stored == nullptr) return;
    const DetectionArgs removed = *stored;
    record->Remove(args.OtherCollider.get());
    // Read before the Erase below, after which record no longer points at a live entry.
    const bool empty = record->DetectionArgMap.empty();
    if (empty) confirmedMultipleDetected_.Erase(owner);
    RaiseSingleExit(args);
    if (empty) RaiseMasterExit(removed);
}

// Raises exits for confirmed entries whose scene object is gone from the potential store. Filters
// play no part here.
void DetectionComponent::HandleNonExistentExits() {
    WalkGuard guard(walking_);
    if (useMultiple_) {
        exitedMultiMaster_.clear();
        for (auto& [owner, record] : confirmedMultipleDetected_) {
            // The colliders are collected first because Remove changes the vector that the search
            // loop walks.
            scratchColliders_.clear();
            for (const auto& [collider, stored] : record.DetectionArgMap)
                if (!potentialDetectedDictionary_.Contains(stored.OtherSceneObject)) scratchColliders_.push_back(collider);
            for (engine::Collider* collider : scratchColliders_) {
                // Find cannot return null, as the collider was just taken from this record. The
                // copy outlives the Remove on the next line.
                const DetectionArgs stored = *record.Find(collider);
                record.Remove(collider);
                RaiseSingleExit(stored);
                if (record.DetectionArgMap.empty()) {
                    RaiseMasterExit(stored);
                    exitedMultiMaster_.push_back(owner);
                }
            }
        }
        // Emptied records are erased only after the walk over the map has ended, so during the
        // events above the owner is still present with an empty or shrinking record.
        for (engine::SceneObject* owner : exitedMultiMaster_) confirmedMultipleDetected_.Erase(owner);
        return;
    }
    // Collected as copies first, so that nothing is erased during the walk. Handlers still find
    // the objects in the confirmed store until all exits are raised.
    scratchArgs_.clear();
    for (const auto& [object, stored] : confirmedSingularDetected_)
        if (!potentialDetectedDictionary_.Contains(object)) scratchArgs_.push_back(stored);
    for (const DetectionArgs& stored : scratchArgs_) {
        RaiseSingleExit(stored);
        RaiseMasterExit(stored);
    }
    for (const DetectionArgs& stored : scratchArgs_) confirmedSingularDetected_.Erase(stored.OtherSceneObject);
}

// Without resetByExitingEachItem_ the stores are emptied silently and listeners hear no exits.
// With it, each entry raises its exits while the stores are still full, and the clearing follows.
void DetectionComponent::ResetOnStop() {
    if (resetByExitingEachItem_) {
        WalkGuard guard(walking_);
        if (useMultiple_) {
            for (const auto& [owner, record] : confirmedMultipleDetected_) {
                for (const auto& [collider, stored] : record.DetectionArgMap) RaiseSingleExit(stored);
                if (record.DetectionArgMap.empty()) continue;
                // One master exit per owner, carrying the collider recorded last.
                const DetectionArgs& last = record.DetectionArgMap.back().second;
                // A destroyed last collider gives no master exit.
                if (last.OtherCollider) RaiseMasterExit(last);
            }
        } else {
            for (const auto& [object, stored] : confirmedSingularDetected_) {
                RaiseSingleExit(stored);
                RaiseMasterExit(stored);
            }
        }
    }
    if (useMultiple_)
        confirmedMultipleDetected_.Clear();
    else
        confirmedSingularDetected_.Clear();
    potentialDetectedDictionary_.Clear();
}

void DetectionComponent::LogEvent(const char* what, const DetectionArgs& args) const {
    if (!debugLogEnterExit_) return;
    // The object is a key only: it is written only while it is alive.
    const engine::Collider* collider = args.OtherCollider.get();
    const std::string other = collider != nullptr ? collider->sceneObject()->ToString() : std::string();
    engine::Debug::Log(std::string(what) + sceneObject()->name() + " - " + DetectionClassType() + " - " + other, this);
}

void DetectionComponent::RaiseSingleEnter(const DetectionArgs& args) {
    LogEvent("ON SINGLE ENTER DETECTION - ", args);
    onSingleEnter.Invoke(args);
}

void DetectionComponent::RaiseSingleExit(const DetectionArgs& args) {
    LogEvent("ON SINGLE EXIT DETECTION - ", args);
    onSingleExit.Invoke(args);
}

void DetectionComponent::RaiseMasterEnter(const DetectionArgs& args) {
    LogEvent("ON MASTER ENTER DETECTION - ", args);
    onMasterEnter.Invoke(args);
}

void DetectionComponent::RaiseMasterExit(const DetectionArgs& args) {
    LogEvent("ON MASTER EXIT DETECTION - ", args);
    onMasterExit.Invoke(args);
}

// Registers the settings only; the stores, the timer and the running state are left out.
void DetectionComponent::Describe(engine::TypeBuilder<DetectionComponent>& t) {
    using engine::FieldAccess;
    using C = DetectionComponent;
    t.Base<engine::Component>()
        .Field<&C::beginOnStart_>("_beginOnStart", FieldAccess::Private)
        .Field<&C::drawGizmos_>("_drawGizmos", FieldAccess::Private)
        .Field<&C::drawGizmosAlways_>("_drawGizmosAlways", FieldAccess::Private)
        .Field<&C::detectedColor_>("_detectedColor", FieldAccess::Private)
        .Field<&C::undetectedColor_>("_undetectedColor", FieldAccess::Private)
        .Field<&C::useMultiple_>("_useMultiple", FieldAccess::Private)
        .Field<&C::detectMain_>("_detectMain", FieldAccess::Private)
        .Field<&C::detectOnlyMain_>("_detectOnlyMain", FieldAccess::Private)
        .Field<&C::continuousDetectionFilters_>("_continuousDetectionFilters", FieldAccess::Private)
        .Field<&C::waitPerUpdate_>("_waitPerUpdate", FieldAccess::Private)
        .Field<&C::resetSetOnStop_>("_resetSetOnStop", FieldAccess::Private)
        .Field<&C::resetByExitingEachItem_>("_resetByExitingEachItem", FieldAccess::Private)
        .Field<&C::debugLogEnterExit_>("_debugLogEnterExit", FieldAccess::Private);
}

} // namespace kestrun
