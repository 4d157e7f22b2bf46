/*
 * Two component groups that turn an authored list into live members and pass group-wide steps on
 * to them. Awake may fill the list from tagged children, and the first call that needs members
 * runs EnsureInitialized, which copies the list into members_ and subscribes to each one's
 * destruction. From then on AddActor and RemoveActor, or AddMain and RemoveMain, change members_,
 * raise the events and adjust the subscriptions. The destruction handlers end in the same remove
 * methods, so listeners hear of those departures as well. OnDestroy unsubscribes from the
 * remaining members.
 */
#include "framework/actors/core/groups/actor_group.h"

#include "engine/core/scene/scene_object.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/services/tag_container.h"
#include "framework/foundation/services/tag_definer.h"

namespace kestrun {

namespace {

// The tag container's set, else one of the object's tag definers.
bool CarriesTag(const engine::Component& member, const std::string& tag) {
    engine::SceneObject* object = member.sceneObject();
    // A container without the tag does not settle the matter; the definers are still asked.
    if (auto* container = object->GetComponent<TagContainer>(); container != nullptr && container->Tags().Contains(tag))
        return true;
    for (TagDefiner* definer : object->GetComponents<TagDefiner>())
        if (definer->Tag() == tag) return true;
    return false;
}

// Appends the tagged T components under parent, each once per fill.
template <class T>
void Fill(std::vector<engine::Ref<T>>& list, engine::Transform* parent, const std::string& tag, bool clearFirst) {
    // Clearing comes before the parent check, so a null parent with clearFirst leaves the list
    // empty.
    if (clearFirst) list.clear();
    if (parent == nullptr) return;
    // Tracks this fill alone. Filling again without clearing can list a component twice: a list of
    // A plus a fill that finds A and B gives A, A, B, which EnsureInitialized reduces to A, B.
    engine::OrderedSet<T*> filled;
    for (T* member : parent->sceneObject()->GetComponentsInChildren<T>(true)) {
        if (!CarriesTag(*member, tag) || !filled.Insert(member)) continue;
        list.push_back(member);
    }
}

} // namespace

// --- ActorGroup

void ActorGroup::Awake() {
    // Has to come before the first use of the members, since a later fill changes actorList_ but
    // no longer members_.
    if (fillAtAwake_) FillListByChildren();
}

void ActorGroup::FillListByChildren() { FillListByChildren(fillParent_.get(), mustIncludeTag_, clearFirstFill_); }

void ActorGroup::FillListByChildren(engine::Transform* fillParent, const std::string& mustIncludeTag, bool clearFirst) {
    Fill(actorList_, fillParent, mustIncludeTag, clearFirst);
}

// Copies the authored list into members_ once, without raising the added or count events. Null
// entries and repeats are skipped without a log: A, null, B, A gives A, B.
void ActorGroup::EnsureInitialized() {
    if (isInitialized_) return;
    for (const engine::Ref<Actor>& entry : actorList_) {
        Actor* actor = entry.get();
        // The check stands before the subscription so that a repeated entry does not subscribe
        // twice.
        if (actor == nullptr || members_.Contains(actor)) continue;
        actor->SubscribeOnActorDestroyed({this, &ActorGroup::OnMemberDestroyed});
        members_.Insert(actor);
    }
    isInitialized_ = true;
}

// Returns the live vector, not a copy. Adding or removing members invalidates iterators into it,
// so callers that run actor code in a loop should copy it first.
const std::vector<IActor*>& ActorGroup::Actors() {
    EnsureInitialized();
    return members_.List();
}

void ActorGroup::InitializeActors() {
    EnsureInitialized();
    members_.InitializeAll();
}

void ActorGroup::BeginActors() {
    EnsureInitialized();
    members_.BeginAll(beginOperation_.get());
}

void ActorGroup::StopActors() {
    EnsureInitialized();
    members_.StopAll();
}

bool ActorGroup::ContainsActor(IActor* actor) {
    EnsureInitialized();
    return members_.Contains(actor);
}

void ActorGroup::AddActor(IActor* actor) {
    EnsureInitialized();
    if (!members_.Add(actor)) return;
    // Raised after members_ has changed, so a handler that counted 2 members before the call finds
    // 3 now.
    onActorAdded.Invoke(actor);
    onActorCountChanged.Invoke();
    Watch(actor);
}

// Also the end point of a member's destruction or pool return. A non-member is logged and raises
// nothing.
void ActorGroup::RemoveActor(IActor* actor) {
    EnsureInitialized();
    if (!members_.Remove(actor)) return;
    onActorRemoved.Invoke(actor);
    onActorCountChanged.Invoke();
    // Drops the subscriptions, so an actor returned to the pool and destroyed later does not cause
    // a second removal, which would be logged as an error.
    Unwatch(actor);
}

void ActorGroup::Watch(IActor* actor) {
    if (returnToPoolMeansRemoval_) {
        if (GOPoolMember* member = actor->PoolMember())
            member->PoolMembership()->SubscribeOnReturnPool({this, &ActorGroup::OnMemberReturned});
    }
    actor->SubscribeOnActorDestroyed({this, &ActorGroup::OnMemberDestroyed});
}

// Mirror of Watch. The flag is read again here, so it needs the value it had when the actor was
// watched, or the pool subscription stays.
void ActorGroup::Unwatch(IActor* actor) {
    if (returnToPoolMeansRemoval_) {
        if (GOPoolMember* member = actor->PoolMember())
            member->PoolMembership()->UnsubscribeOnReturnPool({this, &ActorGroup::OnMemberReturned});
    }
    actor->UnsubscribeOnActorDestroyed({this, &ActorGroup::OnMemberDestroyed});
}

void ActorGroup::OnMemberDestroyed(IActor* actor) { RemoveActor(actor); }

void ActorGroup::OnMemberReturned(engine::SceneObject* sceneObject) {
    if (IActor* actor = sceneObject == nullptr ? nullptr : sceneObject->GetComponent<IActor>()) RemoveActor(actor);
}

// No subscription outlives the group: the members keep living after it.
void ActorGroup::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    // Reads members_ directly, because Actors() would first initialize an unused group and
    // subscribe to its authored members during teardown.
    const std::vector<IActor*> members = members_.List();
    for (IActor* actor : members) Unwatch(actor);
}

void ActorGroup::SetBeginOperation(MonoStateComponent* operation) { beginOperation_ = operation; }

void ActorGroup::SetFill(engine::Transform* parent, std::string tag, bool clearFirst, bool atAwake) {
    // Stores settings without filling anything. For atAwake to count, the call must come before
    // Awake.
    fillParent_ = parent;
    mustIncludeTag_ = std::move(tag);
    clearFirstFill_ = clearFirst;
    fillAtAwake_ = atAwake;
}

void ActorGroup::Describe(engine::TypeBuilder<ActorGroup>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&ActorGroup::actorList_>("_actorList", FieldAccess::Private)
        .Field<&ActorGroup::beginOperation_>("_beginOperation", FieldAccess::Private)
        .Field<&ActorGroup::returnToPoolMeansRemoval_>("_returnToPoolMeansRemoval", FieldAccess::Private)
        .Field<&ActorGroup::fillAtAwake_>("_fillAtAwake", FieldAccess::Private)
        .Field<&ActorGroup::fillParent_>("_fillParent", FieldAccess::Private)
        .Field<&ActorGroup::mustIncludeTag_>("_mustIncludeTag", FieldAccess::Private)
        .Field<&ActorGroup::clearFirstFill_>("_clearFirstFill", FieldAccess::Private);
}

// --- MainBehaviourGroup

void MainBehaviourGroup::Awake() {
    if (fillAtAwake_) FillListByChildren();
}

void MainBehaviourGroup::FillListByChildren() { FillListByChildren(fillParent_.get(), mustIncludeTag_, clearFirstFill_); }

void MainBehaviourGroup::FillListByChildren(engine::Transform* fillParent, const std::string& mustIncludeTag,
                                            bool clearFirst) {
    Fill(actorList_, fillParent, mustIncludeTag, clearFirst);
}

void MainBehaviourGroup::EnsureInitialized() {
    if (isInitialized_) return;
    for (const engine::Ref<MainBehaviour>& entry : actorList_) {
        MainBehaviour* main = entry.get();
        if (main == nullptr || members_.Contains(main)) continue;
        main->SubscribeOnDestroyMain({this, &MainBehaviourGroup::OnMemberDestroyed});
        members_.Insert(main);
    }
    isInitialized_ = true;
}

const std::vector<IMainBehaviour*>& MainBehaviourGroup::Mains() {
    EnsureInitialized();
    return members_.List();
}

void MainBehaviourGroup::InitializeMains() {
    EnsureInitialized();
    members_.InitializeAll();
}

void MainBehaviourGroup::BeginMains() {
    EnsureInitialized();
    members_.BeginAll(beginOperation_.get());
}

void MainBehaviourGroup::StopMains() {
    EnsureInitialized();
    members_.StopAll();
}

bool MainBehaviourGroup::ContainsMain(IMainBehaviour* main) {
    EnsureInitialized();
    return members_.Contains(main);
}

// Unlike in ActorGroup, a return to the pool is not watched; destruction is the one event that
// removes a main by itself.
void MainBehaviourGroup::AddMain(IMainBehaviour* main) {
    EnsureInitialized();
    if (!members_.Add(main)) return;
    onMainAdded.Invoke(main);
    onMainCountChanged.Invoke();
    main->SubscribeOnDestroyMain({this, &MainBehaviourGroup::OnMemberDestroyed});
}

void MainBehaviourGroup::RemoveMain(IMainBehaviour* main) {
    EnsureInitialized();
    if (!members_.Remove(main)) return;
    onMainRemoved.Invoke(main);
    onMainCountChanged.Invoke();
    main->UnsubscribeOnDestroyMain({this, &MainBehaviourGroup::OnMemberDestroyed});
}

void MainBehaviourGroup::OnMemberDestroyed(IMainBehaviour* main) { RemoveMain(main); }

void MainBehaviourGroup::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    for (IMainBehaviour* main : members_.List())
        main->UnsubscribeOnDestroyMain({this, &MainBehaviourGroup::OnMemberDestroyed});
}

void MainBehaviourGroup::SetBeginOperation(MonoStateComponent* operation) { beginOperation_ = operation; }

void MainBehaviourGroup::Describe(engine::TypeBuilder<MainBehaviourGroup>& t) {
    using engine::FieldAccess;
    // The strings stay the registered names even if a member is renamed in C++.
    t.Base<engine::Component>()
        .Field<&MainBehaviourGroup::actorList_>("_actorList", FieldAccess::Private)
        .Field<&MainBehaviourGroup::beginOperation_>("_beginOperation", FieldAccess::Private)
        .Field<&MainBehaviourGroup::fillAtAwake_>("_fillAtAwake", FieldAccess::Private)
        .Field<&MainBehaviourGroup::fillParent_>("_fillParent", FieldAccess::Private)
        .Field<&MainBehaviourGroup::mustIncludeTag_>("_mustIncludeTag", FieldAccess::Private)
        .Field<&MainBehaviourGroup::clearFirstFill_>("_clearFirstFill", FieldAccess::Private);
}

} // namespace kestrun
