/*
 * Stores links from a relation key to other relation objects and answers lookups in both
 * directions. The first link of a key sits in relationObjects_, further ones in manyRelations_,
 * and objectToRelation_ maps each linked object back to its keys. Adding and removing must update
 * the forward and reverse maps together, or HasRelative gives wrong answers. The authored setup
 * list is loaded lazily by InitializeIfNot, and the events report a key gaining its first link or
 * losing its last one through the object-specific removal.
 */
#include "framework/actors/core/relations/relation_object_component.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/scene/scene_object.h"
#include "framework/actors/core/mains/main_behaviour.h"

namespace kestrun {

namespace {

// Removes one match and keeps the order of the rest, which matters because further links are
// addressed by index and promoted from the front.
template <class T>
bool EraseFirst(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

} // namespace

void RelationSetup::Describe(engine::TypeBuilder<RelationSetup>& t) {
    t.ValueType().Field<&RelationSetup::Key>("Key").Field<&RelationSetup::RelationObject>("RelationObject");
}

// Resolves the owner and loads the authored links on first use. Actor and unit are taken from the
// main itself if it implements them, else from a component on its object. Authored links raise no
// added event.
void RelationObject::InitializeIfNot() {
    if (isInitialized_) return;
    MainBehaviour* main = mainObject_.get();
    mainBehaviour_ = main;
    if (main != nullptr) {
        actor_ = dynamic_cast<IActor*>(main);
        if (actor_.get() == nullptr) actor_ = main->sceneObject()->GetComponent<IActor>();
        unit_ = dynamic_cast<IUnit*>(main);
        if (unit_.get() == nullptr) unit_ = main->sceneObject()->GetComponent<IUnit>();
    }
    for (const RelationSetup& setup : relationSetupList_) {
        // A key may be listed only once in the setup, since Insert refuses a taken key.
        if (!relationObjects_.Insert(setup.Key.get(), setup.RelationObject.get()))
            throw engine::DuplicateKeyError("An item with the same key has already been added.");
        Index(setup.RelationObject.get(), setup.Key.get());
    }
    isInitialized_ = true;
}

// Adds one entry per link, so an object linked twice under key K is stored with [K, K].
void RelationObject::Index(IRelationObject* object, const RelationKey* key) { objectToRelation_[object].push_back(key); }

// Takes out a single entry: [K, K] becomes [K] and the object still counts as a relative. The
// object is erased once its list is empty, because HasRelative tests only for its presence.
void RelationObject::Unindex(IRelationObject* object, const RelationKey* key) {
    std::vector<const RelationKey*>* keys = objectToRelation_.Find(object);
    if (keys == nullptr) return;
    EraseFirst(*keys, key);
    if (keys->empty()) objectToRelation_.Erase(object);
}

// Strict form: a key that already has a first link throws. The event comes last, so listeners
// already find the new link in both maps.
void RelationObject::AddRelation(const RelationKey* key, IRelationObject* object) {
    InitializeIfNot();
    if (!relationObjects_.Insert(key, object))
        throw engine::DuplicateKeyError("An item with the same key has already been added.");
    Index(object, key);
    onRelationAdded_.Invoke(key, object);
}

// Tolerant form: a taken key gets a further link, without an event. Adding A, B and C under one
// free key gives A as first link and [B, C] as further ones, and only A is announced.
void RelationObject::TryAddRelation(const RelationKey* key, IRelationObject* object) {
    if (!ContainsKey(key)) {
        AddRelation(key, object);
        return;
    }
    manyRelations_[key].push_back(object);
    Index(object, key);
}

void RelationObject::RemoveRelation(const RelationKey* key) {
    if (!isInitialized_) return;
    // Read before the erase, as the index and the event still need the object. It throws when the
    // key has no first link.
    IRelationObject* object = GetRelation(key);
    relationObjects_.Erase(key);
    Unindex(object, key);
    onRelationRemoved_.Invoke(key, object);
}

// Drops one further link and unindexes it only if it was found. An emptied list is removed, so the
// key leaves no empty entry behind.
void RelationObject::EraseFurther(const RelationKey* key, IRelationObject* object) {
    std::vector<IRelationObject*>* further = manyRelations_.Find(key);
    if (further == nullptr) return;
    if (EraseFirst(*further, object)) Unindex(object, key);
    if (further->empty()) manyRelations_.Erase(key);
}

// Removes one particular link. With A first and [B, C] further, removing A promotes B and leaves
// [C], with no event because the key is still linked. Removing B or C shortens the further list,
// and an object not linked under the key changes nothing.
void RelationObject::RemoveRelation(const RelationKey* key, IRelationObject* object) {
    if (!isInitialized_) return;
    IRelationObject** primary = relationObjects_.Find(key);
    std::vector<IRelationObject*>* further = manyRelations_.Find(key);
    const bool hasFurther = further != nullptr && !further->empty();
    if (primary != nullptr && *primary == object) {
        Unindex(object, key);
        if (!hasFurther) {
            relationObjects_.Erase(key);
            onRelationRemoved_.Invoke(key, object);
            return;
        }
        // The promoted link is already indexed under the key as a further one.
        *primary = further->front();
        further->erase(further->begin());
        if (further->empty()) manyRelations_.Erase(key);
        return;
    }
    if (!hasFurther) return;
    EraseFurther(key, object);
}

// A null object means removal by key alone. The check up front turns a key without a first link
// into a no-op, where RemoveRelation(key) would throw.
void RelationObject::TryRemoveRelation(const RelationKey* key, IRelationObject* object) {
    if (!ContainsKey(key)) return;
    if (object != nullptr) {
        RemoveRelation(key, object);
    } else {
        RemoveRelation(key);
    }
}

void RelationObject::RemoveAllRelations() {
    // The keys are copied first because RemoveRelation erases from the map that would otherwise be
    // iterated.
    std::vector<const RelationKey*> keys;
    keys.reserve(relationObjects_.size());
    for (const auto& entry : relationObjects_) keys.push_back(entry.first);
    for (const RelationKey* key : keys) RemoveRelation(key);
}

bool RelationObject::HasRelative(const IRelationObject* object) const { return objectToRelation_.Contains(object); }

IRelationObject* RelationObject::GetRelation(const RelationKey* key) const {
    IRelationObject* const* found = relationObjects_.Find(key);
    if (found == nullptr) throw engine::KeyNotFoundError("The given key was not present in the dictionary.");
    return *found;
}

// Index -1 is the first link and 0 upwards are the further ones. With A first and [B, C] further,
// -1 gives A, 1 gives C and 2 throws.
IRelationObject* RelationObject::GetRelation(const RelationKey* key, int index) const {
    if (index == -1) return GetRelation(key);
    const std::vector<IRelationObject*>* further = manyRelations_.Find(key);
    if (further == nullptr) throw engine::KeyNotFoundError("The given key was not present in the dictionary.");
    if (index < 0 || static_cast<size_t>(index) >= further->size())
        throw engine::ArgumentOutOfRangeError("Index was out of range.");
    return (*further)[static_cast<size_t>(index)];
}

size_t RelationObject::FurtherCount(const RelationKey* key) const {
    const std::vector<IRelationObject*>* further = manyRelations_.Find(key);
    return further == nullptr ? 0 : further->size();
}

// Follows the keys one after another, each looked up on the object reached by the previous one. An
// empty stack returns this object itself.
IRelationObject* RelationObject::GetLinkedRelation(const RelationStack& keys) {
    InitializeIfNot();
    // A walk of the lookup roads: a missing link is a miss, never a throw.
    IRelationObject* current = this;
    for (const engine::Ref<RelationKey>& key : keys) {
        if (current == nullptr) return nullptr;
        // Tested before GetRelation, which throws on an unknown key.
        if (!current->ContainsKey(key.get())) {
            const RelationKey* missing = key.get();
            engine::Debug::LogError("Linked relation of " + name() + " found no key " +
                                        (missing == nullptr ? std::string("(none)") : missing->name()),
                                    this);
            return nullptr;
        }
        current = current->GetRelation(key.get());
    }
    return current;
}

// Looks at first links only and does not trigger the lazy set-up.
bool RelationObject::ContainsKey(const RelationKey* key) const { return relationObjects_.Contains(key); }

IMainBehaviour* RelationObject::OwnerMain() const {
    // The cast lets a const getter run the lazy set-up, so asking for the owner may be the first
    // use of the object.
    const_cast<RelationObject*>(this)->InitializeIfNot();
    return mainBehaviour_.get();
}

IActor* RelationObject::OwnerActor() const {
    const_cast<RelationObject*>(this)->InitializeIfNot();
    return actor_.get();
}

IUnit* RelationObject::OwnerUnit() const {
    const_cast<RelationObject*>(this)->InitializeIfNot();
    return unit_.get();
}

void RelationObject::Describe(engine::TypeBuilder<RelationObject>& t) {
    t.Base<engine::Component>()
        .Field<&RelationObject::mainObject_>("_mainObject", engine::FieldAccess::Private)
        .Field<&RelationObject::relationSetupList_>("_relationSetupList", engine::FieldAccess::Private);
}

} // namespace kestrun
