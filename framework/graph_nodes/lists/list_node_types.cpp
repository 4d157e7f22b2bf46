// The element types of the list nodes: one ListForm each and one line per
// node class naming the class with that form.

#include "framework/graph_nodes/lists/list_node_types.h"

#include <memory>
#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/graph/graph_object.h"
#include "engine/graph/node_class_registry.h"
#include "engine/physics/collider.h"
#include "framework/actors/core/mains/actor.h"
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

// The handler that Listen<T> attaches. The cast relies on item_ having been created from the
// form's element type, which ElementOf<T> makes T. The element is stored before Invoked, so the
// flow started there already reads the new "Item".
template <class T>
void ListEventNode::Received(T item) {
    *static_cast<T*>(item_.get()) = std::move(item);
    Invoked();
}

// The handler that ListenObject<T> attaches. Here item_ is a GraphObject whatever T is, because
// kObjectListForm names that as its element type, so the element is wrapped before it is stored.
template <class T>
void ListEventNode::ReceivedObject(T item) {
    *static_cast<engine::GraphObject*>(item_.get()) = engine::GraphObject::Of(item);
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
// The untyped result shares ownership of the list and points at its ICallbackedList<T> part. The
// functions below cast the pointer back to exactly that type without a check, so it must not point
// at another base or at the concrete class.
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
    // Value-initialised, so a number or bool starts at zero instead of being indeterminate until
    // Pull writes it.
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
// Attaching and detaching build the handler anew from the same node and method, so both have to
// name the same pair for -= to match what += added. The caller must also pass the same added value
// both times; ListEventNode does so with its const added_.
template <class T>
void Listen(void* list, ListEventNode* node, bool added, bool on) {
    auto& typed = *static_cast<ListOfT<T>*>(list);
    MulticastAction<T>& event = added ? typed.onGroupElementAdded : typed.onGroupElementRemoved;
    Action<T> handler(node, &ListEventNode::Received<T>);
    if (on) event += handler;
    else event -= handler;
}

// One constant per element type, filled by position: a field added to ListForm needs its function
// at the same place here. It has static storage because the nodes keep a reference to their form.
template <class T>
inline const ListForm kListForm{&ElementOf<T>, &ListPortOf<T>, &PullList<T>, &Count<T>,
                                &Get<T>,       &AddFrom<T>,    &RemoveFrom<T>, &Listen<T>};

// The any-object member ("Object"): one form for lists of every reference
// element type below. The "IList" input is any object; the list it yields
// is found among the element types in order, and its elements travel as
// objects (an element of another type is the list's cast error).
struct ObjectAccess {
    // Null if the object holds no list of this element type, which tells PullObjectList to try the
    // next entry.
    std::shared_ptr<void> (*take)(const engine::GraphObject& list);
    int (*count)(const void* list);
    void (*get)(const void* list, int index, engine::GraphObject* out);
    void (*add)(void* list, const engine::GraphObject& element);
    void (*remove)(void* list, const engine::GraphObject& element);
    void (*listen)(void* list, ListEventNode* node, bool added, bool on);
};

// A pulled list with the access of its element type.
struct ObjectList {
    const ObjectAccess* access = nullptr;
    // Points at the ICallbackedList<T> of the T that access was made for; the two must stay
    // paired, as the access functions cast without a check.
    std::shared_ptr<void> list;
};

// Tries the framework's own list class by exact type, then whatever other class can be cast to the
// interface. Either way the result shares the boxed value's ownership but points at the interface
// part, which is the address the access functions expect.
template <class T>
std::shared_ptr<void> TakeList(const engine::GraphObject& list) {
    const engine::Boxed& boxed = list.boxed();
    const engine::TypeInfo* type = boxed.type();
    // The pointers returned below need an owner to share, so a value without one is refused along
    // with empty boxes and engine objects.
    if (type == nullptr || boxed.IsEngineObject() || boxed.shared() == nullptr) return nullptr;
    // Const is dropped because adding, removing and listening change the list. The cast below goes
    // to the concrete class first and then to the interface, so that the compiler can adjust the
    // address; going straight from void* to the interface would skip that.
    void* object = const_cast<void*>(boxed.address());
    // The framework's list class names no base in its description.
    if (type == &engine::TypeOf<CallbackedList<T>>())
        return std::shared_ptr<void>(boxed.shared(), static_cast<ListOfT<T>*>(static_cast<CallbackedList<T>*>(object)));
    if (void* cast = type->CastTo(object, engine::TypeOf<ListOfT<T>>())) return std::shared_ptr<void>(boxed.shared(), cast);
    return nullptr;
}
template <class T>
void GetObject(const void* list, int index, engine::GraphObject* out) {
    *out = engine::GraphObject::Of(static_cast<const ListOfT<T>*>(list)->Get(index));
}
template <class T>
void AddObject(void* list, const engine::GraphObject& element) {
    static_cast<ListOfT<T>*>(list)->Add(element.boxed().Unbox<T>());
}
template <class T>
void RemoveObject(void* list, const engine::GraphObject& element) {
    static_cast<ListOfT<T>*>(list)->Remove(element.boxed().Unbox<T>());
}
// Like Listen<T>, but with ReceivedObject<T>, since the node's item_ is a GraphObject under this
// form.
template <class T>
void ListenObject(void* list, ListEventNode* node, bool added, bool on) {
    auto& typed = *static_cast<ListOfT<T>*>(list);
    MulticastAction<T>& event = added ? typed.onGroupElementAdded : typed.onGroupElementRemoved;
    Action<T> handler(node, &ListEventNode::ReceivedObject<T>);
    if (on) event += handler;
    else event -= handler;
}
// Count<T> serves here unchanged, as both kinds of form hand it a pointer to ICallbackedList<T>.
template <class T>
inline const ObjectAccess kObjectAccess{&TakeList<T>, &Count<T>, &GetObject<T>, &AddObject<T>, &RemoveObject<T>, &ListenObject<T>};

// Searched from the front, and the first match wins. A list of an element type not named here is
// pulled as null, which ListEventNode reports as having no list. RegisterListNodes describes the
// list interface of each entry.
const ObjectAccess* const kObjectAccesses[] = {
    &kObjectAccess<engine::Ref<engine::SceneObject>>, &kObjectAccess<engine::Ref<engine::Transform>>,
    &kObjectAccess<engine::Ref<engine::Collider>>,    &kObjectAccess<engine::Ref<engine::Component>>,
    &kObjectAccess<engine::Ref<Actor>>,
};

// Under the "Object" form, the untyped pointer that nodes pass around is an ObjectList, not the
// list itself, so the functions of kObjectListForm and of kListForm<T> cannot be mixed on one
// pointer.
const ObjectList& Erased(const void* list) { return *static_cast<const ObjectList*>(list); }

// A list of colliders is refused by the SceneObject and Transform entries and taken by the third,
// giving that entry's access plus the list. Every successful pull makes a new wrapper, so two
// pulls of one list give different pointers; compare the inner list to tell whether they are the
// same. Holding the wrapper keeps the list alive.
std::shared_ptr<void> PullObjectList(const engine::ValueInputPort& port) {
    engine::GraphObject object;
    port.Pull(&object);
    if (object.IsNone()) return nullptr;
    for (const ObjectAccess* access : kObjectAccesses)
        if (std::shared_ptr<void> list = access->take(object)) return std::make_shared<ObjectList>(ObjectList{access, list});
    return nullptr;
}
int CountObjects(const void* list) { return Erased(list).access->count(Erased(list).list.get()); }
void GetObjectAt(const void* list, int index, void* out) {
    Erased(list).access->get(Erased(list).list.get(), index, static_cast<engine::GraphObject*>(out));
}
void AddObjectFrom(void* list, const engine::ValueInputPort& element) {
    engine::GraphObject value;
    element.Pull(&value);
    Erased(list).access->add(Erased(list).list.get(), value);
}
void RemoveObjectFrom(void* list, const engine::ValueInputPort& element) {
    engine::GraphObject value;
    element.Pull(&value);
    Erased(list).access->remove(Erased(list).list.get(), value);
}
void ListenObjects(void* list, ListEventNode* node, bool added, bool on) {
    Erased(list).access->listen(Erased(list).list.get(), node, added, on);
}

// GraphObject is both the element type and the port type: the input takes any object, and elements
// leave and enter wrapped.
const ListForm kObjectListForm{&ElementOf<engine::GraphObject>, &ElementOf<engine::GraphObject>, &PullObjectList,
                               &CountObjects, &GetObjectAt, &AddObjectFrom, &RemoveObjectFrom, &ListenObjects};

// The cast is unchecked, so a class registered with this maker must be registered with a ListForm
// as its form.
template <class Node>
std::shared_ptr<void> MakeValueNode(const void* form) {
    return std::make_shared<Node>(*static_cast<const ListForm*>(form));
}
// Both event names create a ListEventNode; Added alone decides which of the list's two events it
// follows.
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

// Puts the node classes for one element name into the registry, each with the form its maker will
// receive. The form is used whenever a node is made and by that node afterwards, so it has to
// outlive them all.
void RegisterForm(const ListForm* form, const char* element) {
    using engine::NodeClassRegistry;
    NodeClassRegistry::RegisterMember<GetIListCountNode>("GetIListCountNode", element, form, &MakeValueNode<GetIListCountNode>);
    NodeClassRegistry::RegisterMember<GetIListElement>("GetIListElement", element, form, &MakeValueNode<GetIListElement>);
    NodeClassRegistry::RegisterMember<AddIListElement>("AddIListElement", element, form, &MakeValueNode<AddIListElement>);
    NodeClassRegistry::RegisterMember<RemoveIListElement>("RemoveIListElement", element, form,
                                                          &MakeValueNode<RemoveIListElement>);
    NodeClassRegistry::RegisterMember<ListEventNode>("OnAddItemToList", element, form, &MakeEventNode<true>);
    NodeClassRegistry::RegisterMember<ListEventNode>("OnRemoveItemFromList", element, form, &MakeEventNode<false>);
}

template <class T>
void RegisterFor(const char* element) {
    engine::RegisterType<ListOfT<T>>("", &DescribeList<T>);
    RegisterForm(&kListForm<T>, element);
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
    RegisterFor<std::string>("String");
    RegisterFor<engine::Vector2>("Vector2");
    RegisterFor<engine::Vector3>("Vector3");
    RegisterFor<engine::Vector4>("Vector4");
    RegisterFor<engine::Quaternion>("Quaternion");
    RegisterFor<engine::Color>("Color");
    RegisterFor<engine::Ref<engine::SceneObject>>("SceneObject");
    // These element types get only their list interface described, with no node members of their
    // own; their lists are reached through "Object" below. SceneObject lists work both ways,
    // through their own member and through kObjectAccesses.
    engine::RegisterType<ListOfT<engine::Ref<engine::Transform>>>("", &DescribeList<engine::Ref<engine::Transform>>);
    engine::RegisterType<ListOfT<engine::Ref<engine::Collider>>>("", &DescribeList<engine::Ref<engine::Collider>>);
    engine::RegisterType<ListOfT<engine::Ref<engine::Component>>>("", &DescribeList<engine::Ref<engine::Component>>);
    engine::RegisterType<ListOfT<engine::Ref<Actor>>>("", &DescribeList<engine::Ref<Actor>>);
    RegisterForm(&kObjectListForm, "Object");
}

} // namespace kestrun
