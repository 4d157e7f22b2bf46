#pragma once
// What every relation object answers: its keyed links to the relation
// objects of other mains, and the main it belongs to. The relation
// component and the actor (which forwards to its own relation component)
// implement it in the actor layer; stacks and fields use only
// GetLinkedRelation and the owners.
//
//   IRelationObject* target = self->GetLinkedRelation({ownerKey, targetKey});
//
// A walk whose key is not linked at its step answers null, as does every
// lookup that meets a missing link.

#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/core/containers/ordered_map.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/core/main_kinds.h"

namespace kestrun {

class IRelationObject;
using RelationMap = engine::OrderedMap<const RelationKey*, IRelationObject*>;

// The primary related objects, read through the live key map: a walk sees
// every link and unlink made since the view was taken.
class RelatedObjects {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = IRelationObject*;
        using difference_type = std::ptrdiff_t;
        using pointer = IRelationObject* const*;
        using reference = IRelationObject* const&;

        iterator() = default;
        explicit iterator(RelationMap::const_iterator at) : at_(at) {}
        reference operator*() const { return at_->second; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++at_;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.at_ == b.at_; }

    private:
        RelationMap::const_iterator at_;
    };

    explicit RelatedObjects(const RelationMap& map) : map_(&map) {}
    iterator begin() const { return iterator(map_->begin()); }
    iterator end() const { return iterator(map_->end()); }
    size_t size() const { return map_->size(); }
    bool empty() const { return map_->size() == 0; }

private:
    const RelationMap* map_;
};

class IRelationObject {
public:
    using RelationMap = kestrun::RelationMap;
    // (key, the object linked or unlinked under it)
    using RelationEvent = MulticastAction<const RelationKey*, IRelationObject*>;

    virtual ~IRelationObject() = default;

    // Links object under a free key and raises onRelationAdded.
    virtual void AddRelation(const RelationKey* key, IRelationObject* object) = 0;
    // Unlinks the key and raises onRelationRemoved with the removed object.
    virtual void RemoveRelation(const RelationKey* key) = 0;
    // RemoveRelation for every key, one at a time.
    virtual void RemoveAllRelations() = 0;
    virtual bool HasRelative(const IRelationObject* object) const = 0;
    // Under a taken key the object is kept as an additional link of it.
    virtual void TryAddRelation(const RelationKey* key, IRelationObject* object) = 0;
    // Removes object from the key, or the whole key when object is null.
    virtual void TryRemoveRelation(const RelationKey* key, IRelationObject* object) = 0;
    // The object linked under key, or null.
    virtual IRelationObject* GetRelation(const RelationKey* key) const = 0;
    // From this object, the object linked under each key in turn; this
    // object itself for an empty stack, null once a key is not linked.
    virtual IRelationObject* GetLinkedRelation(const RelationStack& keys) = 0;
    // One object per key, live.
    RelatedObjects GetRelationObjects() const { return RelatedObjects(Objects()); }
    // The live key map.
    virtual const RelationMap& Objects() const = 0;
    virtual bool ContainsKey(const RelationKey* key) const = 0;
    virtual IMainBehaviour* OwnerMain() const = 0;
    // The owner as an actor or as a unit; null when it is not one.
    virtual IActor* OwnerActor() const = 0;
    virtual IUnit* OwnerUnit() const = 0;
    virtual RelationEvent& onRelationAdded() = 0;
    virtual RelationEvent& onRelationRemoved() = 0;
};

// The walk of GetLinkedRelation through GetRelation, for implementations:
// null for a null start or once a key is not linked.
inline IRelationObject* FollowRelationStack(IRelationObject* start, const RelationStack& keys) {
    IRelationObject* current = start;
    for (const engine::Ref<RelationKey>& key : keys) {
        if (current == nullptr) return nullptr;
        current = current->GetRelation(key.get());
    }
    return current;
}

} // namespace kestrun
