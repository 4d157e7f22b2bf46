#pragma once
// The relation end placed on a main's object: keyed links to the relation
// objects of other mains, a primary link per key plus further links under
// a taken key, and a reverse index of the keys each object is known by.
//
//   self->TryAddRelation(ownerKey, shooter);  // primary, or a further link
//   IRelationObject* owner = self->GetRelation(ownerKey);  // KeyNotFoundError when absent
//
// The authored setup is applied on first use by the owner getters, the add
// operations and GetLinkedRelation; the plain lookups see only what is
// there. The reverse index tolerates missing entries and never keeps an
// empty list, and indexes further and promoted links as well as primary
// ones, so HasRelative answers for every link the object holds.

#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/fields/relations/relation_object.h"
#include "framework/foundation/base/interface_component.h"

namespace kestrun {

class MainBehaviour;
class RelationObject;

struct RelationSetup {
    engine::Ref<RelationKey> Key;
    engine::Ref<kestrun::RelationObject> RelationObject;

    static void Describe(engine::TypeBuilder<RelationSetup>& t);
};

class RelationObject : public engine::Component, public IRelationObject {
public:
    void AddRelation(const RelationKey* key, IRelationObject* object) override;
    void RemoveRelation(const RelationKey* key) override;
    void RemoveRelation(const RelationKey* key, IRelationObject* object);
    void RemoveAllRelations() override;
    bool HasRelative(const IRelationObject* object) const override;
    void TryAddRelation(const RelationKey* key, IRelationObject* object) override;
    void TryRemoveRelation(const RelationKey* key, IRelationObject* object) override;
    IRelationObject* GetRelation(const RelationKey* key) const override;
    // -1: the primary link; otherwise that further link.
    IRelationObject* GetRelation(const RelationKey* key, int index) const;
    IRelationObject* GetLinkedRelation(const RelationStack& keys) override;
    const RelationMap& Objects() const override { return relationObjects_; }
    bool ContainsKey(const RelationKey* key) const override;
    IMainBehaviour* OwnerMain() const override;
    IActor* OwnerActor() const override;
    IUnit* OwnerUnit() const override;
    RelationEvent& onRelationAdded() override { return onRelationAdded_; }
    RelationEvent& onRelationRemoved() override { return onRelationRemoved_; }

    void InitializeIfNot();
    void SetMainObject(MainBehaviour* main) { mainObject_ = main; }
    std::vector<RelationSetup>& relationSetupList() { return relationSetupList_; }
    // Further links of a key (empty when none).
    size_t FurtherCount(const RelationKey* key) const;

    static void Describe(engine::TypeBuilder<RelationObject>& t);

private:
    void Index(IRelationObject* object, const RelationKey* key);
    void Unindex(IRelationObject* object, const RelationKey* key);
    void EraseFurther(const RelationKey* key, IRelationObject* object);

    engine::Ref<MainBehaviour> mainObject_;
    std::vector<RelationSetup> relationSetupList_;
    engine::InterfaceRef<IMainBehaviour> mainBehaviour_;
    engine::InterfaceRef<IActor> actor_;
    engine::InterfaceRef<IUnit> unit_;
    RelationEvent onRelationAdded_;
    RelationEvent onRelationRemoved_;
    RelationMap relationObjects_;
    engine::OrderedMap<const RelationKey*, std::vector<IRelationObject*>> manyRelations_;
    engine::OrderedMap<const IRelationObject*, std::vector<const RelationKey*>> objectToRelation_;
    bool isInitialized_ = false;
};

} // namespace kestrun
