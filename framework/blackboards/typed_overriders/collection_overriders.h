#pragma once
// Overriders that write a collection into their blackboard.
//
//   HashSetColliderVBO          a fresh set of the listed colliders (repeats
//                               collapse) at every application
//   SignalingListVBO<K,A,C>     the overrider's own signaling list (or
//   SignalingDictionaryVBO<..>  dictionary), initialised, shared with the
//                               variable; a variable this write creates
//                               takes the global and importable flags
//   SceneObjectSignalingListVBO one signaling list of scene objects under a
//                               signaling-list key and a list key
//
// All write by set-or-create with a variable made through their key: a
// present variable keeps its identity, its flags and its listeners and
// takes only the value. A missing key writes nothing.

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/physics/collider.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/foundation/base/generic_type_name.h"
#include "framework/foundation/collections/signaling_dictionary.h"
#include "framework/foundation/collections/signaling_list.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/collections/collection_keys.h"

namespace kestrun {

class HashSetColliderVBO : public VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;

    // Authoring only: the write is the same either way.
    bool RuntimeSetValue() const override { return runtimeSetValue_; }
    void SetRuntimeSetValue(bool on) { runtimeSetValue_ = on; }
    HashSetColliderCVK* Key() const { return key_.get(); }
    void SetKey(HashSetColliderCVK* key) { key_ = key; }
    std::vector<engine::Ref<engine::Collider>>& Value() { return value_; }

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;

    static void Describe(engine::TypeBuilder<HashSetColliderVBO>& t);

private:
    bool runtimeSetValue_ = false;
    engine::Ref<HashSetColliderCVK> key_;
    std::vector<engine::Ref<engine::Collider>> value_;
};

// The shared part of the signaling list and dictionary overriders: a key
// of std::shared_ptr<TCollection> and the collection itself, stored under
// CollectionField.
// The name is a reference to its array: a pointer to the array's first
// character is mangled in a form the runtime demangler cannot read, and the
// class's type name is made from its demangled name.
template <class TVarKey, class TCollection, const auto& CollectionField>
class SignalingCollectionVBO : public VariableBlackboardOverrider {
    using Held = std::shared_ptr<TCollection>;
    static_assert(std::is_base_of_v<CustomVariableKey<Held>, TVarKey>, "TVarKey must be a key of the collection");

public:
    using VariableBlackboardOverrider::ApplyOverrides;

    bool IsGlobal() const { return isGlobal_; }
    void SetIsGlobal(bool on) { isGlobal_ = on; }
    bool IsImportable() const { return isImportable_; }
    void SetIsImportable(bool on) { isImportable_ = on; }
    TVarKey* Key() const { return key_.get(); }
    void SetKey(TVarKey* key) { key_ = key; }
    // The overrider's own collection: the one every application writes.
    const Held& Collection() {
        if (!collection_) collection_ = std::make_shared<TCollection>();
        return collection_;
    }

    // The flags reach only a variable that this write creates; a present
    // variable takes the collection and keeps its own flags.
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        const TVarKey* key = key_.get();
        if (key == nullptr) return;
        std::shared_ptr<CustomVariable<Held>> variable = key->CreateVariable();
        if (!variable) return;
        variable->SetImportFromGlobalBlackboard(isGlobal_);
        variable->SetIsImportable(isImportable_);
        const Held& collection = Collection();
        variable->SetValue(collection);
        collection->InitializeIfNot();
        blackboard.SetValueOrCreateNewAndSet(*key, variable);
    }

    static void Describe(engine::TypeBuilder<SignalingCollectionVBO>& t) {
        t.template Base<VariableBlackboardOverrider>()
            .template Field<&SignalingCollectionVBO::isGlobal_>("_isGlobal", engine::FieldAccess::Private)
            .template Field<&SignalingCollectionVBO::isImportable_>("_isImportable", engine::FieldAccess::Private)
            .template Field<&SignalingCollectionVBO::key_>("_key", engine::FieldAccess::Private)
            .template Field<&SignalingCollectionVBO::collection_>(CollectionField, engine::FieldAccess::Private);
        t.info().fullName = GenericFullName<TVarKey, TCollection>("SignalingCollectionVBO");
    }

private:
    bool isGlobal_ = false;
    bool isImportable_ = false;
    engine::Ref<TVarKey> key_;
    Held collection_ = std::make_shared<TCollection>();
};

inline constexpr char kListField[] = "_list";
inline constexpr char kDictionaryField[] = "_dictionary";

// Generic: no subclass here; users fix the arguments.
template <class TVarKey, class TAbstract, class TConcrete>
class SignalingListVBO : public SignalingCollectionVBO<TVarKey, SignalingList<TAbstract, TConcrete>, kListField> {
    using Base = SignalingCollectionVBO<TVarKey, SignalingList<TAbstract, TConcrete>, kListField>;

public:
    static void Describe(engine::TypeBuilder<SignalingListVBO>& t) {
        t.template Base<Base>();
        t.info().fullName = GenericFullName<TVarKey, TAbstract, TConcrete>("SignalingListVBO");
    }
};

template <class TVarKey, class TKeyAbs, class TValueAbs, class TKeyCon, class TValueCon>
class SignalingDictionaryVBO
    : public SignalingCollectionVBO<TVarKey, SignalingDictionary<TKeyAbs, TValueAbs, TKeyCon, TValueCon>,
                                    kDictionaryField> {
    using Base = SignalingCollectionVBO<TVarKey, SignalingDictionary<TKeyAbs, TValueAbs, TKeyCon, TValueCon>,
                                        kDictionaryField>;

public:
    static void Describe(engine::TypeBuilder<SignalingDictionaryVBO>& t) {
        t.template Base<Base>();
        t.info().fullName =
            GenericFullName<TVarKey, TKeyAbs, TValueAbs, TKeyCon, TValueCon>("SignalingDictionaryVBO");
    }
};

// One signaling list of scene objects reached through two keys: the
// signaling-list key holds the list itself, the list key a plain list of its
// items. Lists of scene objects are plain vectors here, so the list key's
// list is a view the overrider keeps in step with the signaling list (after
// every change it announces); change the items through the signaling list.
class SceneObjectSignalingListVBO : public VariableBlackboardOverrider {
public:
    using SceneObjectSignalingList = SignalingList<SceneObjectRef, SceneObjectRef>;
    using VariableBlackboardOverrider::ApplyOverrides;

    const std::shared_ptr<SceneObjectSignalingList>& GetSignalingList();
    IListSceneObjectCVK* ListCVK() const { return listCVK_.get(); }
    void SetListCVK(IListSceneObjectCVK* key) { listCVK_ = key; }
    SignalingListSceneObjectCVK* SignalingListCVK() const { return signalingListCVK_.get(); }
    void SetSignalingListCVK(SignalingListSceneObjectCVK* key) { signalingListCVK_ = key; }
    // The list the list key's variable holds: the signaling list's items.
    const ListOf<SceneObjectRef>& ListView();

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;

    static void Describe(engine::TypeBuilder<SceneObjectSignalingListVBO>& t);

private:
    void Refresh(SceneObjectSignalingList* list);

    std::shared_ptr<SceneObjectSignalingList> signalingList_ = std::make_shared<SceneObjectSignalingList>();
    engine::Ref<IListSceneObjectCVK> listCVK_;
    engine::Ref<SignalingListSceneObjectCVK> signalingListCVK_;
    // Run-time: the view and the list it follows.
    ListOf<SceneObjectRef> listView_ = std::make_shared<std::vector<SceneObjectRef>>();
    SceneObjectSignalingList* followed_ = nullptr;
};

} // namespace kestrun
