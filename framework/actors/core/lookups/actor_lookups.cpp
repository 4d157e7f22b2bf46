/*
 * Resolves actors from scene objects and components, climbs from an actor to its owners, filters
 * detected objects by tag, brings pooled actors into use and keeps a list of actors per key. The
 * tag filters end in GetActor, which prefers an actor on the object and falls back to an
 * ActorPointer there. GetFinal and HasOwner both climb through OwnerOf under one shared step
 * limit, so a cycle ends in a logged error instead of an endless loop. Register and Unregister
 * change the same lists that GetActors hands out, so a caller holding a list sees later changes.
 */
#include "framework/actors/core/lookups/actor_lookups.h"

#include <algorithm>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/blackboards/finders/relation_variable_finders.h"
#include "framework/blackboards/core/variable_blackboard_owner.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/foundation/services/tag_container.h"

namespace kestrun {

namespace {

// The walk stops at an actor without owner, without relation object, or
// that is its own owner (the chain is bounded like every content chain).
constexpr int kMaxOwnerChain = 64;

void LogOwnerCycle(IActor* start) {
    auto* component = dynamic_cast<engine::Component*>(start);
    const std::string name = component == nullptr ? std::string("an actor") : component->sceneObject()->name();
    engine::Debug::LogError("Owner chain from " + name + " is longer than 64 steps; it holds a cycle");
}

} // namespace

void ActorPointer::SafeData::Describe(engine::TypeBuilder<SafeData>& t) { t.ValueType().Field<&SafeData::Actor>("Actor"); }

IActor* ActorPointer::Pointed() const { return safeData_.Actor.get(); }

// An actor with no owner is its own top, and an empty pointer gives null. At step n, current is n
// owners above the start, so a chain of 64 links still resolves, while a 65th link logs the error
// and gives null rather than some arbitrary member of a cycle.
IActor* ActorPointer::GetFinal() const {
    IActor* current = Pointed();
    for (int step = 0; current != nullptr; ++step) {
        IActor* owner = KActorExtension::OwnerOf(current);
        if (owner == nullptr || owner == current) return current;
        if (step == kMaxOwnerChain) {
            LogOwnerCycle(Pointed());
            return nullptr;
        }
        current = owner;
    }
    return current;
}

void ActorPointer::SetActor(kestrun::Actor* actor) { safeData_.Actor = actor; }

void ActorPointer::Describe(engine::TypeBuilder<ActorPointer>& t) {
    t.Base<engine::Component>().Field<&ActorPointer::safeData_>("_safeData", engine::FieldAccess::Private);
}

// An ActorPointer is followed one step only, to the actor it names and not to the top of that
// actor's owner chain; GetFinal does the latter. A pointer with no actor set gives null.
IActor* KActorExtension::GetActor(const engine::SceneObject* sceneObject) {
    if (sceneObject == nullptr) return nullptr;
    if (auto* actor = sceneObject->GetComponent<IActor>()) return actor;
    if (auto* pointer = sceneObject->GetComponent<ActorPointer>()) return pointer->Pointed();
    return nullptr;
}

IActor* KActorExtension::GetActor(const engine::Component* component) {
    return component == nullptr ? nullptr : GetActor(component->sceneObject());
}

// A main that owns its blackboard is asked for it directly when it implements the owner interface,
// otherwise through an owner component on its scene object. A main that owns none uses a
// blackboard component on its object. A main that is no component has no scene object to search,
// so only the direct route can answer.
IVariableBlackboard* KActorExtension::GetBlackboard(IMainBehaviour* main) {
    if (main == nullptr) return nullptr;
    auto* component = dynamic_cast<engine::Component*>(main);
    if (main->OwnsBlackboard()) {
        if (auto* owner = dynamic_cast<IVariableBlackboardOwner*>(main)) return owner->VariableBlackboard();
        auto* owner = component == nullptr ? nullptr : component->sceneObject()->GetComponent<IVariableBlackboardOwner>();
        return owner == nullptr ? nullptr : owner->VariableBlackboard();
    }
    return component == nullptr ? nullptr : component->sceneObject()->GetComponent<IVariableBlackboard>();
}

// A null actor needs no check of its own, because dynamic_cast turns null into null.
IActor* KActorExtension::OwnerOf(IActor* actor) {
    auto* relation = dynamic_cast<IRelationObject*>(actor);
    return relation == nullptr ? nullptr : relation->OwnerActor();
}

// The comparison starts at child itself, so an actor counts as its own owner here. A null child or
// a null owner gives false.
bool KActorExtension::HasOwner(IActor* child, const IActor* owner) {
    IActor* current = child;
    for (int step = 0; current != nullptr; ++step) {
        if (current == owner) return true;
        IActor* next = OwnerOf(current);
        if (next == current) return false;
        if (step == kMaxOwnerChain) {
            LogOwnerCycle(child);
            return false;
        }
        current = next;
    }
    return false;
}

bool KActorExtension::GetActorIfValidDetectionObject(const engine::SceneObject* object, const std::string& tag,
                                                     IActor*& actor) {
    // Cleared before any early return, so a caller that reuses its variable never reads the actor
    // of an earlier lookup after a false.
    actor = nullptr;
    auto* container = object == nullptr ? nullptr : object->GetComponent<TagContainer>();
    if (container == nullptr || !container->Tags().Contains(tag)) return false;
    actor = GetActor(object);
    return actor != nullptr;
}

bool KActorExtension::GetActorIfValidDetectionObject(const engine::SceneObject* object,
                                                     const std::vector<std::string>& tags, IActor*& actor,
                                                     ListTagValidationMode mode) {
    actor = nullptr;
    auto* container = object == nullptr ? nullptr : object->GetComponent<TagContainer>();
    // An object without a tag container fails in all modes, the MustNot ones included.
    if (container == nullptr) return false;
    const auto& held = container->Tags();
    // Counts entries of tags, not distinct tags, so a tag listed twice adds two to both sides of
    // the MustContainAll comparison. With tags {A, B} and an object holding only A, count is 1 of
    // 2: AnyContain and MustNotContainAll pass, the other two fail. With empty tags, count and
    // size are both 0: MustContainAll and MustNotContainAny pass, the other two fail.
    const auto count = static_cast<size_t>(std::count_if(tags.begin(), tags.end(), [&](const std::string& t) { return held.Contains(t); }));
    bool passes = false;
    switch (mode) {
    case ListTagValidationMode::MustContainAll: passes = count == tags.size(); break;
    case ListTagValidationMode::AnyContain: passes = count > 0; break;
    case ListTagValidationMode::MustNotContainAny: passes = count == 0; break;
    case ListTagValidationMode::MustNotContainAll: passes = count != tags.size(); break;
    }
    if (!passes) return false;
    actor = GetActor(object);
    return actor != nullptr;
}

IActor* KActorActions::CreateUsageActor(IActor* fromActor, engine::SceneObject* templateObject,
                                        ISceneObjectPoolKeeper* pool, IVariableBlackboardCVK* key) {
    if (fromActor == nullptr || templateObject == nullptr || pool == nullptr) return nullptr;
    engine::SceneObject* object = pool->Retrieve(templateObject);
    auto* actor = object == nullptr ? nullptr : object->GetComponent<kestrun::Actor>();
    if (actor == nullptr) {
        engine::Debug::LogError("Usage actor template carries no actor: " + templateObject->name());
        return nullptr;
    }
    auto* from = dynamic_cast<engine::Component*>(fromActor);
    if (from != nullptr) object->transform()->SetPositionAndRotation(from->transform()->position(), from->transform()->rotation());
    // Linked before SetActive and Begin, so code that runs from either already finds fromActor's
    // blackboard. A blackboard without a variable for key is left as it is.
    if (key != nullptr) {
        if (auto variable = key->Get(actor->VariableBlackboard())) variable->SetValue(BlackboardReference(fromActor->VariableBlackboard()));
    }
    // The movement transform may differ from the object's own, so it is placed separately, and
    // after it: moving the object later would carry a child mover away from its spot.
    engine::Transform* fromMover = fromActor->MovementTransform();
    if (engine::Transform* mover = actor->MovementTransform(); mover != nullptr && fromMover != nullptr)
        mover->SetPositionAndRotation(fromMover->position(), fromMover->rotation());
    object->SetActive(true);
    actor->Begin();
    return actor;
}

// The first actor of a key creates its list. Registering an actor twice stores it twice, and each
// Unregister removes one entry. The event comes after the insert, so its subscribers already find
// the actor in GetActors.
void ModelActorRegistry::Register(SceneObjectKey* key, Actor* actor) {
    std::unique_ptr<std::vector<Actor*>>& list = lists_[key];
    if (list == nullptr) list = std::make_unique<std::vector<Actor*>>();
    list->push_back(actor);
    onRegister.Invoke(key, actor);
}

// The emptied list stays in its slot, which keeps pointers from GetActors valid. Erasing still
// shifts the elements, so a loop over the live list must not unregister actors as it goes.
void ModelActorRegistry::Unregister(SceneObjectKey* key, Actor* actor) {
    if (auto* slot = lists_.Find(key); slot != nullptr && *slot != nullptr) {
        std::vector<Actor*>& list = **slot;
        auto it = std::find(list.begin(), list.end(), actor);
        if (it != list.end()) list.erase(it);
    }
    onUnregister.Invoke(key, actor);
}

// An emptied list reads the same as an unknown key, so a non-null result holds at least one actor.
// Contains relies on this.
const std::vector<Actor*>* ModelActorRegistry::GetActors(SceneObjectKey* key) const {
    const auto* slot = lists_.Find(key);
    return slot == nullptr || (*slot)->empty() ? nullptr : slot->get();
}

bool ModelActorRegistry::Contains(SceneObjectKey* key) const { return GetActors(key) != nullptr; }

} // namespace kestrun
