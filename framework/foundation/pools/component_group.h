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

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/ordered_map.h"
#include "engine/core/type_builder.h"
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

    bool ConnectSceneObjectGroup() const { return _connectSceneObjectGroup; }
    void SetConnectedSceneObjectGroup(SceneObjectGroup* group) {
        _connectSceneObjectGroup = group != nullptr;
        _connectedSceneObjectGroup = group;
    }
    std::vector<engine::Ref<SceneObjectBeing>>& InitialComponentBeings() { return _initialComponentBeings; }

    int Count() const { return static_cast<int>(_componentDictionary.size()); }
    const std::vector<T*>& ComponentList() {
        EnsureInitialized();
        return _componentList;
    }
    bool ContainsComponent(T* component) {
        EnsureInitialized();
        return _componentDictionary.Contains(component);
    }

    void EnsureInitialized() {
        if (_isInitialized) return;
        _isInitialized = true;
        if (SceneObjectGroup* group = ConnectedGroup()) {
            group->onSceneObjectAdded.Subscribe({this, &ComponentGroup::OnGroupAdded});
            group->onSceneObjectRemoved.Subscribe({this, &ComponentGroup::OnGroupRemoved});
            for (engine::SceneObject* object : group->SceneObjectList())
                if (auto* being = object->GetComponent<ISceneObjectBeing>()) Join(being, false);
        }
        for (const engine::Ref<SceneObjectBeing>& being : _initialComponentBeings)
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
        if (component == nullptr || !_componentDictionary.Erase(component)) {
            engine::Debug::LogError("SceneObject doesn't exists!", this);
            return;
        }
        auto found = std::find(_componentList.begin(), _componentList.end(), component);
        if (found != _componentList.end()) _componentList.erase(found);
        onComponentRemoved.Invoke(being, component);
        onComponentCountChanged.Invoke();
        being->onAnyDispose.Unsubscribe(DisposalHandler());
    }

    void FillListByChildren() {
        if (_clearFirst) _initialComponentBeings.clear();
        TaggedChildren::FillComponentListByTags<SceneObjectBeing>(_parent ? _parent->transform() : nullptr, _tag,
                                                                  _initialComponentBeings);
    }
    void SetFill(engine::SceneObject* parent, std::string tag, bool clearFirst) {
        _parent = parent;
        _tag = std::move(tag);
        _clearFirst = clearFirst;
    }

    void OnDestroy(bool) override {
        if (!_isInitialized) return;
        if (SceneObjectGroup* group = ConnectedGroup()) {
            group->onSceneObjectAdded.Unsubscribe({this, &ComponentGroup::OnGroupAdded});
            group->onSceneObjectRemoved.Unsubscribe({this, &ComponentGroup::OnGroupRemoved});
        }
    }

    static void Describe(engine::TypeBuilder<ComponentGroup>& t) {
        t.info().fullName = GenericFullName<T>("ComponentGroup");
        using engine::FieldAccess;
        t.template Base<engine::Component>()
            .template Field<&ComponentGroup::_connectSceneObjectGroup>("_connectSceneObjectGroup", FieldAccess::Private)
            .template Field<&ComponentGroup::_connectedSceneObjectGroup>("_connectedSceneObjectGroup",
                                                                         FieldAccess::Private)
            .template Field<&ComponentGroup::_initialComponentBeings>("_initialComponentBeings", FieldAccess::Private)
            .template Field<&ComponentGroup::_parent>("_parent", FieldAccess::Private)
            .template Field<&ComponentGroup::_tag>("_tag", FieldAccess::Private)
            .template Field<&ComponentGroup::_clearFirst>("_clearFirst", FieldAccess::Private);
    }

private:
    SceneObjectGroup* ConnectedGroup() const {
        return _connectSceneObjectGroup ? _connectedSceneObjectGroup.get() : nullptr;
    }

    // Silent joins at initialisation; announced ones afterwards.
    void Join(ISceneObjectBeing* being, bool announce) {
        T* component = being->template GetComponent<T>();
        if (component == nullptr) return;
        if (!_componentDictionary.Insert(component, being)) {
            engine::Debug::LogError("Component already exists!", this);
            return;
        }
        _componentList.push_back(component);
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
        if (component != nullptr && _componentDictionary.Contains(component)) RemoveActor(being);
    }
    // A member that another road already took out (the mirrored group) is
    // not reported again.
    void OnMemberDisposed(ISceneObjectBeing* being) { OnGroupRemoved(being); }
    Action<ISceneObjectBeing*> DisposalHandler() { return {this, &ComponentGroup::OnMemberDisposed}; }

    bool _connectSceneObjectGroup = false;
    engine::Ref<SceneObjectGroup> _connectedSceneObjectGroup;
    std::vector<engine::Ref<SceneObjectBeing>> _initialComponentBeings;
    std::vector<T*> _componentList;
    engine::OrderedMap<T*, ISceneObjectBeing*> _componentDictionary;
    bool _isInitialized = false;
    engine::Ref<engine::SceneObject> _parent;
    std::string _tag;
    bool _clearFirst = false;
};

} // namespace kestrun
