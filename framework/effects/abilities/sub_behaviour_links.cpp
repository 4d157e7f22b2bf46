/*
 * Stateless helpers around a pair of relation keys: they turn an element into the object to run,
 * find the relation object behind an object or a main, and set or drop the relations between owner
 * and other. The struct only points at its keys and owns neither. Each key controls its own
 * direction, so with one key null the link is one-way.
 */
#include "framework/effects/abilities/sub_behaviour_links.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/foundation/extensions/k_scene_object_extension.h"

namespace kestrun {

// Both ends must exist, since each relation stores the opposite end; a missing one means that
// neither direction is added.
void SubBehaviourLinks::Link(IRelationObject* owner, IRelationObject* other) const {
    if (owner == nullptr || other == nullptr) return;
    if (thisToOther != nullptr) owner->AddRelation(thisToOther, other);
    if (otherToThis != nullptr) other->AddRelation(otherToThis, owner);
}

void SubBehaviourLinks::Unlink(IRelationObject* owner, IRelationObject* other) const {
    // Unlike linking, each side is handled alone: the relation is removed by key, so the owner can
    // drop its side even when other is already null.
    if (thisToOther != nullptr && owner != nullptr) owner->RemoveRelation(thisToOther);
    if (otherToThis != nullptr && other != nullptr) other->RemoveRelation(otherToThis);
}

void SubBehaviourLinks::TryLink(IRelationObject* owner, IRelationObject* other) const {
    if (owner == nullptr || other == nullptr) return;
    if (thisToOther != nullptr) owner->TryAddRelation(thisToOther, other);
    if (otherToThis != nullptr) other->TryAddRelation(otherToThis, owner);
}

void SubBehaviourLinks::TryUnlink(IRelationObject* owner, IRelationObject* other) const {
    if (thisToOther != nullptr && owner != nullptr) owner->TryRemoveRelation(thisToOther, nullptr);
    if (otherToThis != nullptr && other != nullptr) other->TryRemoveRelation(otherToThis, nullptr);
}

engine::SceneObject* SubBehaviourLinks::RunningObjectFor(engine::SceneObject* element, ISceneObjectPoolKeeper* pool,
                                                         const MonoStateComponent* runner) {
    if (element == nullptr) {
        LogContentError(runner, "no object to run");
        return nullptr;
    }
    // An object that is no template is run as it stands, so a null pool matters only for
    // templates.
    if (!KSceneObjectExtension::IsTemplate(*element)) return element;
    if (pool == nullptr) {
        LogContentError(runner, "no pool to take an instance of template " + element->name() + " from");
        return nullptr;
    }
    engine::SceneObject* instance = pool->Retrieve(element);
    if (instance == nullptr) LogContentError(runner, "the pool gave no instance of template " + element->name());
    return instance;
}

IRelationObject* SubBehaviourLinks::RelationObjectOf(const engine::SceneObject* object) {
    return object == nullptr ? nullptr : object->GetComponent<IRelationObject>();
}

IRelationObject* SubBehaviourLinks::RelationObjectOf(IMainBehaviour* main) {
    if (main == nullptr) return nullptr;
    // A main that is itself a relation object wins over a component found on its scene object.
    if (auto* self = dynamic_cast<IRelationObject*>(main)) return self;
    return RelationObjectOf(SceneObjectOf(main));
}

engine::SceneObject* SubBehaviourLinks::SceneObjectOf(const IMainBehaviour* main) {
    engine::Component* component = MainComponent(main);
    return component == nullptr ? nullptr : component->sceneObject();
}

IRelationObject* SubBehaviourLinks::OwnerRelation(const MonoStateComponent& runner) {
    // Casting a null actor gives null, which the link functions accept as nothing to do.
    return dynamic_cast<IRelationObject*>(runner.Actor());
}

void SubBehaviourLinks::LogContentError(const MonoStateComponent* runner, const std::string& what) {
    // A null runner leaves the name empty, as in ": no object to run".
    engine::Debug::LogError((runner == nullptr ? std::string() : runner->name()) + ": " + what, runner);
}

} // namespace kestrun
