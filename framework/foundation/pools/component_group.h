#pragma once
// The components of type T whose objects currently belong to a group, in
// joining order; optionally mirroring a scene-object group, whose members
// with a T join and leave along with it. Members leave by themselves when
// their object is destroyed or returned to its pool.
//
// A being whose object has no T is no member: added directly it is reported;
// coming from the mirrored group it is passed over.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/base/generic_type_name.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/pools/scene_object_being.h"
#include "framework/foundation/pools/scene_object_group.h"
#include "framework/foundation/services/tagged_children.h"

namespace kestrun {

template <class T>
class ComponentGroup : public engine::Component {
public:
    MulticastAction<ISceneObjectBeing*, T*> onComponentAdded;
    MulticastAction<ISceneObjectBeing*, T*> onComponentRemoved;
    MulticastAction<> onComponentCountChanged;

    bool ConnectSceneObjectGroup() const { return connectSceneObjectGroup_; }
    void SetConnectedSceneObjectGroup(SceneObjectGroup* group) {
        connectSceneObjectGroup_ = group != nullptr;
        connectedSceneObjectGroup_ = group;
    }
    std::vector<engine::Ref<SceneObjectBeing>>& InitialComponentBeings() { return initialComponentBeings_; }

    int Count() const { return static_cast<int>(componentDictionary_.size()); }
    const std::vector<T*>& ComponentList() {
        EnsureInitialized();
        return componentList_;
    }
    bool ContainsComponent(T* component) {
        EnsureInitialized();
        return componentDictionary_.Contains(component);
    }

    void EnsureInitialized() {
        if (isInitialized_) return;
        isInitialized_ = true;
        if (SceneObjectGroup* group = ConnectedGroup()) {
            group->onSceneObjectAdded.Subscribe({this, &ComponentGroup::OnGroupAdded});
            group->onSceneObjectRemoved.Subscribe({this, &ComponentGroup::OnGroupRemoved});
            for (engine::SceneObject* object : group->SceneObjectList())
                if (auto* being = object->GetComponent<ISceneObjectBeing>()) Join(being, false);
        }
        for (const engine::Ref<SceneObjectBeing>& being : initialComponentBeings_)
            if (being) Join(being.get(), false);
    }

    void AddActor(ISceneObjectBeing* being) {
        if (being == nullptr) return;
        EnsureInitialized();
        if (being->template GetComponent<T>() == nullptr) {
            engine::Debug::LogError("ComponentGroup: " + being->name() + " has no " +
                                        std::string(engine::TypeOf<T>().name) + "; it is not a member",
                                    this);
            return;
        }
        Join(being, true);
    }

    void RemoveActor(ISceneObjectBeing* being) {
        if (being == nullptr) return;
        EnsureInitialized();
        T* component = being->template GetComponent<T>();
        if (component == nullptr || !componentDictionary_.Erase(component)) {
            engine::Debug::LogError("SceneObject doesn't exists!", this);
            return;
        }
        auto found = std::find(componentList_.begin(), componentList_.end(), component);
        if (found != componentList_.end()) componentList_.erase(found);
        onComponentRemoved.Invoke(being, component);
        onComponentCountChanged.Invoke();
        being->onAnyDispose.Unsubscribe(DisposalHandler());
    }

    void FillListByChildren() {
        if (clearFirst_) initialComponentBeings_.clear();
        TaggedChildren::FillComponentListByTags<SceneObjectBeing>(parent_ ? parent_->transform() : nullptr, tag_,
                                                                  initialComponentBeings_);
    }
    void SetFill(engine::SceneObject* parent, std::string tag, bool clearFirst) {
        parent_ = parent;
        tag_ = std::move(tag);
        clearFirst_ = clearFirst;
    }

    void OnDestroy(bool) override {
        if (!isInitialized_) return;
        if (SceneObjectGroup* group = ConnectedGroup()) {
            group->onSceneObjectAdded.Unsubscribe({this, &ComponentGroup::OnGroupAdded});
            group->onSceneObjectRemoved.Unsubscribe({this, &ComponentGroup::OnGroupRemoved});
        }
    }

    static void Describe(engine::TypeBuilder<ComponentGroup>& t) {
        t.info().fullName = GenericFullName<T>("ComponentGroup");
        using engine::FieldAccess;
        t.template Base<engine::Component>()
            .template Field<&ComponentGroup::connectSceneObjectGroup_>("_connectSceneObjectGroup", FieldAccess::Private)
            .template Field<&ComponentGroup::connectedSceneObjectGroup_>("_connectedSceneObjectGroup",
                                                                         FieldAccess::Private)
            .template Field<&ComponentGroup::initialComponentBeings_>("_initialComponentBeings", FieldAccess::Private)
            .template Field<&ComponentGroup::parent_>("_parent", FieldAccess::Private)
            .template Field<&ComponentGroup::tag_>("_tag", FieldAccess::Private)
            .template Field<&ComponentGroup::clearFirst_>("_clearFirst", FieldAccess::Private);
    }

private:
    SceneObjectGroup* ConnectedGroup() const {
        return connectSceneObjectGroup_ ? connectedSceneObjectGroup_.get() : nullptr;
    }

    // Silent joins at initialisation; announced ones afterwards.
    void Join(ISceneObjectBeing* being, bool announce) {
        T* component = being->template GetComponent<T>();
        if (component == nullptr) return;
        if (!componentDictionary_.Insert(component, being)) {
            engine::Debug::LogError("Component already exists!", this);
            return;
        }
        componentList_.push_back(component);
        being->onAnyDispose.Subscribe(DisposalHandler());
        if (!announce) return;
        onComponentAdded.Invoke(being, component);
        onComponentCountChanged.Invoke();
    }

    void OnGroupAdded(ISceneObjectBeing* being) {
        if (being != nullptr && being->template GetComponent<T>() != nullptr) AddActor(being);
    }
    void OnGroupRemoved(ISceneObjectBeing* being) {
        T* component = being == nullptr ? nullptr : being->template GetComponent<T>();
        if (component != nullptr && componentDictionary_.Contains(component)) RemoveActor(being);
    }
    // A member that another road already took out (the mirrored group) is
    // not reported again.
    void OnMemberDisposed(ISceneObjectBeing* being) { OnGroupRemoved(being); }
    Action<ISceneObjectBeing*> DisposalHandler() { return {this, &ComponentGroup::OnMemberDisposed}; }

    bool connectSceneObjectGroup_ = false;
    engine::Ref<SceneObjectGroup> connectedSceneObjectGroup_;
    std::vector<engine::Ref<SceneObjectBeing>> initialComponentBeings_;
    std::vector<T*> componentList_;
    engine::OrderedMap<T*, ISceneObjectBeing*> componentDictionary_;
    bool isInitialized_ = false;
    engine::Ref<engine::SceneObject> parent_;
    std::string tag_;
    bool clearFirst_ = false;
};

} // namespace kestrun
