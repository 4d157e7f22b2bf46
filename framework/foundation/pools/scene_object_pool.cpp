/*
 * Lends out scene objects, takes them back and clones a template when none is waiting. Each object
 * has one entry in objectSides_, found by its reference key, that tells its side and caches its
 * membership and listeners; the active list and the idle queue hold pointers to those entries. A
 * step first moves the object between the sides, then tells the membership, then the listeners, as
 * hooks may call back into the pool. sidesEpoch_ rises when entries are dropped, so that a step in
 * progress stops using its cached pointers.
 */
#include "framework/foundation/pools/scene_object_pool.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/extensions/k_scene_object_extension.h"
#include "framework/foundation/pools/scene_object_pool_listeners.h"

namespace kestrun {

namespace {

// The key can still be read from a handle whose object is destroyed, which is how Retrieve drops
// the entry of a dead object.
uint64_t KeyOf(engine::SceneObject* sceneObject) { return engine::Ref<engine::SceneObject>(sceneObject).key(); }

// Listeners are looked up at every step: components may come and go.
// By index, and the list read afresh each time, so that a listener adding
// components does not upset the walk.
template <class Listener, class Call>
void TellListeners(engine::SceneObject* sceneObject, Call call, size_t from = 0) {
    if (sceneObject == nullptr) return;
    for (size_t i = from; i < sceneObject->components().size(); ++i)
        if (auto* listener = engine::ComponentCast<Listener>(sceneObject->components()[i])) call(*listener);
}

// The first "(Clone)" gives way to the number: "Rock(Clone)" with number 3 becomes "Rock
// [Pooled_3]". A name without the marker gets the number at its end.
void NamePooledClone(engine::SceneObject& clone, int number) {
    static constexpr std::string_view kClone = "(Clone)";
    std::string name = clone.name();
    size_t at = name.find(kClone);
    std::string numbered = " [Pooled_" + std::to_string(number) + "]";
    if (at == std::string::npos) {
        name += numbered;
    } else {
        name.replace(at, kClone.size(), numbered);
    }
    clone.SetName(std::move(name));
}

} // namespace

SceneObjectPool::Entry* SceneObjectPool::EntryOf(engine::SceneObject* sceneObject) {
    if (sceneObject == nullptr) return nullptr;
    auto found = objectSides_.find(KeyOf(sceneObject));
    return found == objectSides_.end() ? nullptr : &found->second;
}

const SceneObjectPool::Entry* SceneObjectPool::EntryOf(engine::SceneObject* sceneObject) const {
    return const_cast<SceneObjectPool*>(this)->EntryOf(sceneObject);
}

// Creates the entry on first use; a known object keeps its cached membership and listeners. The
// lists store the address of the entry, so it must stay in place until ForgetEntry or a full
// clear.
SceneObjectPool::Entry& SceneObjectPool::PlaceOn(engine::SceneObject* sceneObject, Side side) {
    Entry& entry = objectSides_[KeyOf(sceneObject)];
    entry.side = side;
    return entry;
}

SceneObjectPoolMembership* SceneObjectPool::MembershipOf(engine::SceneObject* sceneObject) {
    return MembershipOf(sceneObject, EntryOf(sceneObject));
}

SceneObjectPoolMembership* SceneObjectPool::MembershipOf(engine::SceneObject* sceneObject, Entry* entry) {
    if (sceneObject == nullptr) return nullptr;
    // The cached membership counts only while its component is alive; otherwise the lookup is made
    // again. This relies on a member keeping one membership for its whole life.
    if (entry != nullptr && entry->memberComponent) return entry->membership;
    auto* member = sceneObject->GetComponent<ISceneObjectPoolMember>();
    if (member == nullptr) return nullptr;
    SceneObjectPoolMembership* membership = member->PoolMembership();
    if (entry != nullptr) {
        entry->memberComponent = dynamic_cast<engine::Component*>(member);
        entry->membership = membership;
    }
    return membership;
}

bool SceneObjectPool::IsOnSide(engine::SceneObject* sceneObject, Side side) const {
    const Entry* entry = EntryOf(sceneObject);
    return entry != nullptr && entry->side == side;
}
bool SceneObjectPool::IsActiveInPool(engine::SceneObject* sceneObject) const { return IsOnSide(sceneObject, Side::Active); }
bool SceneObjectPool::IsInactiveInPool(engine::SceneObject* sceneObject) const {
    return IsOnSide(sceneObject, Side::Inactive);
}

void SceneObjectPool::AddActive(const Handle& object, Entry& entry) {
    // The entry remembers its position, so EraseActive can empty the slot without a search.
    entry.activeSlot = static_cast<uint32_t>(activeObjectList_.size());
    activeObjectList_.push_back({object, &entry});
    ++activeCount_;
}

void SceneObjectPool::EraseActive(Entry& entry) {
    ActiveSlot& slot = activeObjectList_[entry.activeSlot];
    slot.object = nullptr;
    slot.entry = nullptr;
    --activeCount_;
    // Erasing leaves a hole, so the other entries keep their positions. The list is compacted once
    // there are more than 16 holes and they outnumber the filled slots: of 40 slots, 20 holes
    // stay, while the 21st triggers it.
    const size_t empty = activeObjectList_.size() - activeCount_;
    if (activeCount_ == 0) activeObjectList_.clear();
    else if (empty > 16 && empty * 2 > activeObjectList_.size()) CompactActive();
}

// Moves the filled slots together, in order, and tells their entries.
void SceneObjectPool::CompactActive() {
    size_t to = 0;
    for (ActiveSlot& slot : activeObjectList_) {
        if (slot.entry == nullptr) continue;
        // The write position never passes the slot being read, so no filled slot is overwritten
        // before it has been moved.
        slot.entry->activeSlot = static_cast<uint32_t>(to);
        activeObjectList_[to++] = slot;
    }
    activeObjectList_.resize(to);
}

// The same walk as TellListeners over what an earlier walk found, while the
// object's components stay as they were. Once a listener changes them or the
// pool drops entries, the rest of the walk reads the components afresh from
// the next index, as the plain walk would.
template <class Listener, class Call>
void SceneObjectPool::TellCachedListeners(engine::SceneObject* sceneObject, ListenerCache* cache, Call call) {
    if (sceneObject == nullptr) return;
    if (cache == nullptr) return TellListeners<Listener>(sceneObject, call);
    const uint32_t version = sceneObject->componentsVersion();
    // The found listeners are valid for one version of the component list; any other version means
    // a new scan.
    if (!cache->known || cache->version != version) {
        cache->count = 0;
        cache->overflow = false;
        const std::span<engine::Component* const> components = sceneObject->components();
        for (size_t i = 0; i < components.size() && !cache->overflow; ++i) {
            Listener* listener = engine::ComponentCast<Listener>(components[i]);
            if (listener == nullptr) continue;
            // More listeners than the cache holds, or an index too large for 16 bits, marks the
            // cache as overflowed. The version is stored all the same, so later steps go straight
            // to the plain walk without scanning again.
            if (cache->count == ListenerCache::kCapacity || i > UINT16_MAX) {
                cache->overflow = true;
            } else {
                cache->index[cache->count] = static_cast<uint16_t>(i);
                cache->found[cache->count++] = static_cast<void*>(listener);
            }
        }
        cache->version = version;
        cache->known = true;
    }
    if (cache->overflow) return TellListeners<Listener>(sceneObject, call);
    const uint64_t epoch = sidesEpoch_;
    for (size_t k = 0; k < cache->count; ++k) {
        // Copied before the call, because the listener may cause the entry, and this cache with
        // it, to be erased. If the listener at index 2 adds a component, the walk goes on from
        // index 3 over the current components.
        const size_t index = cache->index[k];
        call(*static_cast<Listener*>(cache->found[k]));
        if (sceneObject->componentsVersion() != version || sidesEpoch_ != epoch)
            return TellListeners<Listener>(sceneObject, call, index + 1);
    }
}

void SceneObjectPool::ForgetEntry(uint64_t key) {
    objectSides_.erase(key);
    // Tells walks and steps in progress that entry pointers and caches they hold may be gone.
    ++sidesEpoch_;
}

void SceneObjectPool::PopInactive() {
    // Taking from the front only blanks the slot and moves the head on. Spent slots are cut off
    // once there are more than 16 and they make up over half: with 40 slots, that is at head 21.
    // No entry needs telling, unlike in CompactActive.
    inactiveObjectList_[inactiveHead_++] = Idle{};
    if (inactiveHead_ == inactiveObjectList_.size()) {
        inactiveObjectList_.clear();
        inactiveHead_ = 0;
    } else if (inactiveHead_ > 16 && inactiveHead_ * 2 > inactiveObjectList_.size()) {
        inactiveObjectList_.erase(inactiveObjectList_.begin(),
                                  inactiveObjectList_.begin() + static_cast<std::ptrdiff_t>(inactiveHead_));
        inactiveHead_ = 0;
    }
}

void SceneObjectPool::Initialize(engine::Transform* poolObjectParent, engine::SceneObject* clonedObject,
                                 const std::vector<engine::SceneObject*>& alreadyInstantiatedObjects,
                                 int initialCloneCount) {
    // Starting over only forgets the earlier objects; none is destroyed here.
    activeObjectList_.clear();
    activeCount_ = 0;
    inactiveObjectList_.clear();
    inactiveHead_ = 0;
    objectSides_.clear();
    ++sidesEpoch_;
    poolObjectParent_ = poolObjectParent;
    clonedSceneObject_ = clonedObject;
    // Registered before the cloning, so existing idle objects stand ahead of the clones in the
    // queue.
    RegisterInstantiatedObjects(alreadyInstantiatedObjects);
    if (initialCloneCount > kMaxInitialClones) {
        const engine::SceneObject* cloned = clonedObject;
        engine::Debug::LogError("The pool of " + (cloned == nullptr ? std::string("(none)") : cloned->name()) +
                                    ": initial count " + std::to_string(initialCloneCount) + " is above " +
                                    std::to_string(kMaxInitialClones) + "; " + std::to_string(kMaxInitialClones) +
                                    " are made",
                                clonedObject);
        initialCloneCount = kMaxInitialClones;
    }
    for (int i = 0; i < initialCloneCount; ++i) Clone();
    usageCalculator_.SetInitial();
    isInitialized_ = true;
}

void SceneObjectPool::RegisterInstantiatedObjects(const std::vector<engine::SceneObject*>& alreadyInstantiatedObjects) {
    for (engine::SceneObject* object : alreadyInstantiatedObjects) {
        // An object already waiting is skipped, so naming it twice cannot queue it twice.
        if (object == nullptr || IsInactiveInPool(object)) continue;
        SceneObjectPoolMembership* membership = MembershipOf(object);
        const bool startsActive = membership != nullptr && membership->StartsActive();
        // An object already active gives up its old slot first, or activeCount_ would count it
        // twice.
        if (Entry* known = EntryOf(object); known != nullptr && known->side == Side::Active) EraseActive(*known);
        Entry& entry = PlaceOn(object, startsActive ? Side::Active : Side::Inactive);
        if (startsActive) AddActive(Handle(object), entry);
        else inactiveObjectList_.push_back({Handle(object), &entry});
        if (membership != nullptr) membership->CheckoutRegister(this);
        TellListeners<ISceneObjectPoolRegisterListener>(
            object, [&](ISceneObjectPoolRegisterListener& l) { l.OnRegisteredToSceneObjectPool(startsActive); });
    }
}

void SceneObjectPool::Clone() {
    engine::SceneObject* source = clonedSceneObject_.get();
    if (source == nullptr) {
        engine::Debug::LogError("Somethings really fishy, the template of this pool is gone; nothing is cloned");
        return;
    }
    // The number is the count before this clone joins: two idle and one active give 3. It can
    // repeat after deletions.
    const int number = InactiveCount() + ActiveCount();
    engine::SceneObject* clone = engine::SceneObject::Instantiate(*source, poolObjectParent_.get());
    SceneObjectPoolMembership* membership = MembershipOf(clone);
    if (membership == nullptr) {
        engine::Debug::LogError("Somethings really fishy, " + clone->name() + " carries no pool member", clone);
    } else {
        membership->CheckoutRegister(this);
    }
    TellListeners<ISceneObjectPoolInstantiateListener>(
        clone, [](ISceneObjectPoolInstantiateListener& l) { l.OnInstantiatedBySceneObjectPool(); });
    const bool active = membership != nullptr && membership->IsActive();
    TellListeners<ISceneObjectPoolRegisterListener>(
        clone, [&](ISceneObjectPoolRegisterListener& l) { l.OnRegisteredToSceneObjectPool(active); });
    NamePooledClone(*clone, number);
    // Queued last, so the hooks above cannot make the pool hand out this clone before it is set up
    // and named.
    inactiveObjectList_.push_back({Handle(clone), &PlaceOn(clone, Side::Inactive)});
}

// Hands out the object that has waited longest, or null when nothing waits and no clone can be
// made.
engine::SceneObject* SceneObjectPool::Retrieve() {
    // Destroyed idle entries go for good; a clone fills an emptied side.
    while (true) {
        if (InactiveCount() == 0) Clone();
        if (InactiveCount() == 0) return nullptr; // the template is gone
        const Handle& head = FrontInactive().object;
        if (head.get() != nullptr) break;
        // head refers into the queue, and PopInactive blanks that slot, so the key must be read
        // first.
        ForgetEntry(head.key());
        PopInactive();
    }
    // A copy, as the slot is blanked by the next line.
    const Idle idle = FrontInactive();
    PopInactive();
    engine::SceneObject* taken = idle.object.get();
    Entry* entry = idle.entry;
    // The object counts as active before any hook runs, so a hook that returns it at once is
    // accepted by MoveToInactive.
    entry->side = Side::Active;
    AddActive(idle.object, *entry);
    // If the membership's operators make the pool drop entries, entry may dangle; the listeners
    // are then told without the cache.
    const uint64_t epoch = sidesEpoch_;
    if (SceneObjectPoolMembership* membership = MembershipOf(taken, entry)) membership->CheckoutRetrieve();
    TellCachedListeners<ISceneObjectPoolRetrieveListener>(
        taken, sidesEpoch_ == epoch ? &entry->retrieveListeners : nullptr,
        [](ISceneObjectPoolRetrieveListener& l) { l.OnRetrievedFromSceneObjectPool(); });
    SampleUsage(1.5f);
    return taken;
}

// Shared by both returns; true means the object really changed sides. An unknown, null or already
// idle object changes nothing.
bool SceneObjectPool::MoveToInactive(engine::SceneObject* sceneObject, bool reportNotActive, bool reparent) {
    Entry* entry = EntryOf(sceneObject);
    if (entry == nullptr || entry->side != Side::Active) {
        if (reportNotActive)
            engine::Debug::LogError("Somethings really fishy, " + (sceneObject ? sceneObject->name() : std::string()) +
                                        " wasn't considered as active by this pool",
                                    sceneObject);
        return false;
    }
    EraseActive(*entry);
    // Goes to the back of the queue, behind the objects that were returned earlier.
    inactiveObjectList_.push_back({Handle(sceneObject), entry});
    entry->side = Side::Inactive;
    const uint64_t epoch = sidesEpoch_;
    if (SceneObjectPoolMembership* membership = MembershipOf(sceneObject, entry)) membership->CheckoutReturn();
    TellCachedListeners<ISceneObjectPoolReturnedListener>(
        sceneObject, sidesEpoch_ == epoch ? &entry->returnedListeners : nullptr,
        [](ISceneObjectPoolReturnedListener& l) { l.OnReturnedToSceneObjectPool(); });
    // Comes after the hooks, so they still see the object under the parent it had in use.
    if (reparent) sceneObject->transform()->SetParent(poolObjectParent_.get(), true);
    return true;
}

void SceneObjectPool::Return(engine::SceneObject* sceneObject) {
    if (MoveToInactive(sceneObject, true, true)) SampleUsage(1.5f);
}

void SceneObjectPool::ReturnForDestroy(engine::SceneObject* sceneObject) {
    // An object on its way out keeps its parent, and one that is not active here is passed over
    // without a report. Its idle entry is dropped later, when Retrieve or a deletion meets the
    // dead handle.
    if (MoveToInactive(sceneObject, false, false)) SampleUsage(1.5f);
}

void SceneObjectPool::DeleteOldestInactive() {
    // The queue must not be empty; both callers check that. The handle is copied because its slot
    // is blanked next.
    Handle head = FrontInactive().object;
    PopInactive();
    // Forgotten before the unregister step and the destroy, so a return they set off finds no
    // entry and does nothing.
    ForgetEntry(head.key());
    engine::SceneObject* object = head.get();
    if (object == nullptr) return;
    if (SceneObjectPoolMembership* membership = MembershipOf(object)) membership->CheckoutUnregister();
    TellListeners<ISceneObjectPoolUnregisterListener>(
        object, [](ISceneObjectPoolUnregisterListener& l) { l.OnUnregisterFromSceneObjectPool(); });
    engine::Object::Destroy(object);
}

void SceneObjectPool::DeleteInactive(int deletedCount) {
    // Stops early when the queue runs out; a count of zero or less deletes nothing. Entries whose
    // object is already dead count as well.
    for (int i = 0; i < deletedCount && InactiveCount() > 0; ++i) DeleteOldestInactive();
}

void SceneObjectPool::DeleteAllInactive() {
    while (InactiveCount() > 0) DeleteOldestInactive();
}

void SceneObjectPool::EvaluateUsage() { SampleUsage(1.0f); }

void SceneObjectPool::SampleUsage(float idleWeight) {
    // The sample is active minus weighted idle objects. With 4 active and 2 idle, a retrieve or
    // return gives 4 - 1.5 * 2 = 1, while EvaluateUsage gives 4 - 2 = 2.
    usageCalculator_.EvaluateUsage(static_cast<float>(ActiveCount()) -
                                   idleWeight * static_cast<float>(InactiveCount()));
}

void SceneObjectPool::Remove() {
    // Taken out first, so that a destroy hook that returns to the pool finds it empty.
    std::vector<ActiveSlot> active = std::move(activeObjectList_);
    std::vector<Idle> inactive = std::move(inactiveObjectList_);
    // Slots before the head are already blank, so the old head is kept as the start of the walk
    // below.
    const size_t inactiveHead = std::exchange(inactiveHead_, 0);
    activeObjectList_.clear();
    activeCount_ = 0;
    inactiveObjectList_.clear();
    objectSides_.clear();
    ++sidesEpoch_;
    // Holes left by EraseActive have no entry and are skipped.
    for (const ActiveSlot& slot : active)
        if (slot.entry != nullptr) KSceneObjectExtension::Destroy(slot.object.get());
    for (size_t i = inactiveHead; i < inactive.size(); ++i) KSceneObjectExtension::Destroy(inactive[i].object.get());
}

} // namespace kestrun
