// The element types of the list nodes: one ListForm each and one line per
// node class naming the class with that form.

#include "framework/graph_nodes/lists/list_node_types.h"

#include <memory>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/graph/node_class_registry.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "framework/foundation/base/generic_type_name.h"
#include "framework/foundation/collections/callbacked_list.h"
#include "framework/foundation/events/action.h"
#include "framework/graph_nodes/lists/list_event_nodes.h"
#include "framework/graph_nodes/lists/list_nodes.h"

namespace kestrun {

template <class T>
void ListEventNode::Received(T item) {
    *static_cast<T*>(item_.get()) = std::move(item);
    Invoked();
}

namespace {

template <class T>
using ListOfT = ICallbackedList<T>;

template <class T>
const engine::TypeInfo& ElementOf() {
    return engine::TypeOf<T>();
}
template <class T>
const engine::TypeInfo& ListPortOf() {
    return engine::TypeOf<std::shared_ptr<ListOfT<T>>>();
}
template <class T>
std::shared_ptr<void> PullList(const engine::ValueInputPort& port) {
    std::shared_ptr<ListOfT<T>> list;
    port.Pull(&list);
    return list;
}
template <class T>
int Count(const void* list) {
    return static_cast<const ListOfT<T>*>(list)->Count();
}
template <class T>
void Get(const void* list, int index, void* out) {
    *static_cast<T*>(out) = static_cast<const ListOfT<T>*>(list)->Get(index);
}
template <class T>
void AddFrom(void* list, const engine::ValueInputPort& element) {
    T value{};
    element.Pull(&value);
    static_cast<ListOfT<T>*>(list)->Add(value);
}
template <class T>
void RemoveFrom(void* list, const engine::ValueInputPort& element) {
    T value{};
    element.Pull(&value);
    static_cast<ListOfT<T>*>(list)->Remove(value);
}
template <class T>
void Listen(void* list, ListEventNode* node, bool added, bool on) {
    auto& typed = *static_cast<ListOfT<T>*>(list);
    MulticastAction<T>& event = added ? typed.onGroupElementAdded : typed.onGroupElementRemoved;
    Action<T> handler(node, &ListEventNode::Received<T>);
    if (on) event += handler;
    else event -= handler;
}

template <class T>
inline const ListForm kListForm{&ElementOf<T>, &ListPortOf<T>, &PullList<T>, &Count<T>,
                                &Get<T>,       &AddFrom<T>,    &RemoveFrom<T>, &Listen<T>};

template <class Node>
std::shared_ptr<void> MakeValueNode(const void* form) {
    return std::make_shared<Node>(*static_cast<const ListForm*>(form));
}
template <bool Added>
std::shared_ptr<void> MakeEventNode(const void* form) {
    return std::make_shared<ListEventNode>(*static_cast<const ListForm*>(form), Added);
}

// The list interface is named by what it holds, as the framework's lists are.
template <class T>
void DescribeList(engine::TypeBuilder<ListOfT<T>>& t) {
    t.Interface();
    t.info().fullName = GenericFullName<T>("ICallbackedList");
}

template <class T>
void RegisterFor(const char* element) {
    using engine::NodeClassRegistry;
    engine::RegisterType<ListOfT<T>>("", &DescribeList<T>);
    const ListForm* form = &kListForm<T>;
    NodeClassRegistry::RegisterMember<GetIListCountNode>("GetIListCountNode", element, form, &MakeValueNode<GetIListCountNode>);
    NodeClassRegistry::RegisterMember<GetIListElement>("GetIListElement", element, form, &MakeValueNode<GetIListElement>);
    NodeClassRegistry::RegisterMember<AddIListElement>("AddIListElement", element, form, &MakeValueNode<AddIListElement>);
    NodeClassRegistry::RegisterMember<RemoveIListElement>("RemoveIListElement", element, form,
                                                          &MakeValueNode<RemoveIListElement>);
    NodeClassRegistry::RegisterMember<ListEventNode>("OnAddItemToList", element, form, &MakeEventNode<true>);
    NodeClassRegistry::RegisterMember<ListEventNode>("OnRemoveItemFromList", element, form, &MakeEventNode<false>);
}

} // namespace

void RegisterListNodes() {
    engine::RegisterType<IListNode>("IListNode");
    engine::RegisterType<GetIListCountNode>("GetIListCountNode");
    engine::RegisterType<GetIListElement>("GetIListElement");
    engine::RegisterType<AddIListElement>("AddIListElement");
    engine::RegisterType<RemoveIListElement>("RemoveIListElement");
    engine::RegisterType<ListEventNode>("ICallbackListEventNode");
    RegisterFor<bool>("Boolean");
    RegisterFor<int>("Int32");
    RegisterFor<float>("Single");
    RegisterFor<engine::Vector2>("Vector2");
    RegisterFor<engine::Vector3>("Vector3");
    RegisterFor<engine::Vector4>("Vector4");
    RegisterFor<engine::Quaternion>("Quaternion");
    RegisterFor<engine::Color>("Color");
    RegisterFor<engine::Ref<engine::SceneObject>>("SceneObject");
}

} // namespace kestrun
