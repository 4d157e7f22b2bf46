/*
 * Builds, switches, searches, copies and destroys scene objects, each of which owns a transform
 * and a list of components. Whether an object is active follows from its own flag, its parent and
 * its scene's loaded state; RecomputeActiveInHierarchy works that out from the top down and runs
 * component hooks where the result changes. Instantiate builds a sleeping copy outside any scene,
 * copies the fields, points inner references at the copies and only then places it. Hooks may add,
 * remove or destroy things during a walk, so walks that run them use snapshots and check ownership
 * again.
 */
#include "engine/core/scene/scene_object.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/containers/inline_snapshot.h"
#include "engine/core/objects/object_cast.h"
#include "engine/core/scene/scene.h"
#include "engine/core/objects/serialization_callbacks.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_registry.h"

namespace engine {
namespace {

// Pools switch on thousands of objects that are no longer in the cache:
// asking for the lines a walk will read before reading the first lets the
// misses overlap instead of waiting one after another. Components are asked
// for only on the way in: on the way out their lines were mostly just
// written, and asking for them again measured slower.
inline void Prefetch(const void* address) { __builtin_prefetch(address); }

} // namespace

// Leaves the object without a transform. Most methods here use transform_ unchecked, so objects
// are made through Make, which adds it.
SceneObject::SceneObject(std::string name) : Object(std::move(name)) {}

// The shared way to make an object. The transform joins the component list first, ahead of
// whatever is attached later.
SceneObject* SceneObject::Make(Scene* scene, std::string name, bool rect) {
    auto* object = Object::New<SceneObject>(std::move(name));
    Transform* transform = rect ? Object::New<RectTransform>() : Object::New<Transform>();
    detail::DeclareHooksOf(*transform);
    transform->owner_ = object;
    object->transform_ = transform;
    object->components_.push_back(transform);
    // Starting from false lets the recompute below see a change and activate the components when
    // the scene is loaded. With a null scene the object stays asleep, which is what templates and
    // detached copies rely on.
    object->activeInHierarchy_ = false;
    object->scene_ = scene;
    if (scene != nullptr) scene->AddRoot(object);
    object->RecomputeActiveInHierarchy();
    return object;
}

SceneObject* SceneObject::CreateIn(Scene* scene, std::string name) { return Make(scene, std::move(name), false); }

SceneObject* SceneObject::Create(std::string name) {
    return Make(SceneManager::GetActiveScene(), std::move(name), false);
}

SceneObject* SceneObject::CreateTemplate(std::string name) { return Make(nullptr, std::move(name), false); }

SceneObject* SceneObject::CreateUI(std::string name, Scene* scene) {
    return Make(scene != nullptr ? scene : SceneManager::GetActiveScene(), std::move(name), true);
}

SceneObject::~SceneObject() {
    // Reached with hooks already run (Destroy) or without any (process reset).
    std::vector<Transform*> children = transform_ ? transform_->children() : std::vector<Transform*>{};
    // Each child takes itself off the parent's list as it is deleted, so the loop runs over a
    // copy.
    for (Transform* child : children) delete child->sceneObject();
    // Components go in reverse order of adding. The transform is passed over here because
    // detaching below still needs it.
    for (size_t i = components_.size(); i-- > 0;) {
        Component* c = components_[i];
        c->owner_ = nullptr;
        if (c != transform_) delete c;
    }
    components_.clear();
    ++componentsVersion_;
    if (transform_ != nullptr) {
        DetachFromHierarchy();
        transform_->children_.clear();
        delete transform_;
        transform_ = nullptr;
    }
}

// A child is listed by its parent and a root by its scene, so only one of the two has to let go.
// Both links are null afterwards, so the destructor can call this again after DestroyNow without
// effect.
void SceneObject::DetachFromHierarchy() {
    if (transform_->parent_ != nullptr) {
        transform_->parent_->RemoveChild(transform_);
        transform_->parent_ = nullptr;
    } else if (scene_ != nullptr) {
        scene_->RemoveRoot(this);
    }
    scene_ = nullptr;
}

bool SceneObject::HasOwnerObject() const { return transform_ != nullptr && transform_->parent() != nullptr; }

// Changes the scene pointers of the subtree only. The caller keeps the scenes' root lists in step,
// as InstantiateImpl and DontDestroyOnLoad do.
void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (Transform* child : transform_->children()) child->sceneObject()->SetSceneRecursive(scene);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RecomputeActiveInHierarchy();
}

// Brings this object and its subtree in line with the flags above them. The parent's result must
// be settled first, as each child reads it.
void SceneObject::RecomputeActiveInHierarchy() {
    if (IsBeingDestroyed()) return;
    for (const Transform* child : transform_->children()) Prefetch(&child->owner_);
    Transform* parent = transform_->parent_;
    // A child follows its parent's result and a root its scene: a child switched on under an
    // inactive parent gives false, as does a root in a scene still being built.
    bool should = activeSelf_ &&
                  (parent != nullptr ? parent->sceneObject()->activeInHierarchy_ : scene_ != nullptr && scene_->isLoaded());
    // Hooks run only on a change, so calling this again with nothing altered runs none.
    if (should != activeInHierarchy_) {
        activeInHierarchy_ = should;
        if (should) {
            ActivateComponents();
        } else {
            DeactivateComponents();
        }
    }
    // Children are visited even when this object's state stayed the same, as one of them may still
    // be out of date. The snapshot is needed because hooks may move children.
    InlineSnapshot<Transform*> children(transform_->children());
    for (Transform* child : children) child->sceneObject()->RecomputeActiveInHierarchy();
}

void SceneObject::ActivateComponents() {
    // A component that a hook adds is not in this snapshot; Attach activates it, because
    // activeInHierarchy_ is already true by then.
    InlineSnapshot<Component*> list(components_.span());
    for (const Component* c : list) Prefetch(&c->owner_);
    Ref<SceneObject> self(this);
    for (Component* c : list) {
        // An earlier component's hook may have switched the object off; the rest then stay asleep.
        if (!activeInHierarchy_) return;
        // Only a hook can destroy this object; the handle is read after one.
        if (c->owner_ == this && c->Activate() && !self) return;
    }
}

// Callers clear activeInHierarchy_ first, so a component attached by one of these hooks is not
// activated. The owner check passes over components that a hook has removed.
void SceneObject::DeactivateComponents() {
    InlineSnapshot<Component*> list(components_.span());
    for (Component* c : list)
        if (c->owner_ == this) c->Deactivate();
}

// The component is owned and listed before it is activated, so its hooks already find it on the
// object.
void SceneObject::Attach(Component* component) {
    component->owner_ = this;
    components_.push_back(component);
    ++componentsVersion_;
    if (activeInHierarchy_) component->Activate();
}

// Only unlinks the component: no hook is run and nothing is deleted here.
void SceneObject::Detach(Component* component) {
    components_.erase_value(component);
    ++componentsVersion_;
    component->owner_ = nullptr;
}

// Runs the destroy hooks and unlinks the object, but does not free it. Children go before this
// object's own components, and the transform goes last because the steps before it still use it.
void SceneObject::DestroyNow(bool applicationQuitting) {
    // Disable the whole hierarchy first, then destroy children, then self.
    if (activeInHierarchy_) {
        // Cleared before the hooks run, so they see the object as inactive.
        activeInHierarchy_ = false;
        DeactivateComponents();
    }
    // Each destroyed child leaves the parent's list, so the loop needs a copy.
    std::vector<Transform*> children = transform_->children();
    for (Transform* child : children) Object::DestroyImmediate(child->sceneObject());
    std::vector<Component*> list(components_.begin(), components_.end());
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Component* c = *it;
        // The transform is handled below. A component whose owner changed was already taken off by
        // an earlier hook.
        if (c == transform_ || c->owner_ != this) continue;
        Object::DestroyImmediate(c);
    }
    // The transform is not passed to DestroyImmediate, so its hook is called by hand, and only if
    // it ever woke. A throw is caught so that the detaching below still happens.
    if (transform_->awoken_) {
        try {
            transform_->OnDestroy(applicationQuitting);
        } catch (...) {
            Debug::LogCurrentException(transform_);
        }
    }
    DetachFromHierarchy();
    // The transform goes with its object: handles to it read null now too.
    transform_->destroyRequested_ = transform_->beingDestroyed_ = true;
    ObjectRegistry::Unregister(transform_);
}

// Searches loaded scenes, the persistent one last, depth first with parents before children, and
// returns the first active match or null.
SceneObject* SceneObject::Find(std::string_view name) {
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        Scene* scene = SceneManager::GetSceneAt(i);
        if (!scene->isLoaded()) continue;
        std::vector<Transform*> stack;
        // Pushed back to front because the stack hands out the last entry first: roots A, B are
        // pushed as B, A, so A is looked at first.
        for (auto it = scene->GetRootGameObjects().rbegin(); it != scene->GetRootGameObjects().rend(); ++it)
            stack.push_back((*it)->transform());
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            SceneObject* object = t->sceneObject();
            // Skips the whole subtree, since nothing below an inactive object is active.
            if (!object->activeInHierarchy()) continue;
            if (object->name() == name) return object;
            for (auto c = t->children().rbegin(); c != t->children().rend(); ++c) stack.push_back(*c);
        }
    }
    return nullptr;
}

// Walks transforms because each object has exactly one, so a matching object is listed once.
std::vector<SceneObject*> SceneObject::FindGameObjectsWithTag(std::string_view tag, bool includeInactive) {
    std::vector<SceneObject*> out;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        Scene* scene = SceneManager::GetSceneAt(i);
        if (!scene->isLoaded()) continue;
        for (SceneObject* root : scene->GetRootGameObjects())
            for (Transform* t : root->GetComponentsInChildren<Transform>(includeInactive))
                if (t->sceneObject()->CompareTag(tag)) out.push_back(t->sceneObject());
    }
    return out;
}

// ---- Instantiate ----

namespace {

// Originals to copies, sorted once the copies exist. A flat list: an
// instantiated hierarchy is small, and one allocation serves it instead of
// one per object.
class MapRemap final : public ObjectRemap {
public:
    void Add(const Object* original, Object* copy) { copies_.emplace_back(original, copy); }
    // Must run after the last Add and before the first Map, whose binary search needs the sorted
    // order.
    void Seal() { std::sort(copies_.begin(), copies_.end(), ByOriginal); }
    // An object that was not copied maps to itself. A reference to a child inside the hierarchy
    // moves to the child's copy, while one to an object elsewhere, or null, stays as it is.
    Object* Map(Object* original) const override {
        auto it = std::lower_bound(copies_.begin(), copies_.end(), Pair(original, nullptr), ByOriginal);
        return it != copies_.end() && it->first == original ? it->second : original;
    }

private:
    using Pair = std::pair<const Object*, Object*>;
    // std::less orders pointers to unrelated objects consistently, which a plain < does not
    // promise.
    static bool ByOriginal(const Pair& a, const Pair& b) { return std::less<const Object*>()(a.first, b.first); }
    std::vector<Pair> copies_;
};

// Declared ahead because RemapFields and RemapValue call each other.
void RemapValue(const TypeInfo& type, void* value, const ObjectRemap& remap, int depth);

// A field whose type carries no reference visitor of its own may still be
// a record (or a list of records) holding references: those map too, so a
// copy's state slots and bindings point at the copy's components.
void RemapFields(const TypeInfo& type, void* object, const ObjectRemap& remap, int depth = 0) {
    type.ForEachField(object, [&](const FieldInfo& field, void* owner) {
        if (!field.serialized) return;
        // A field with its own visitor is remapped by it; another described field is searched for
        // references inside its value.
        if (field.hasRefs) {
            field.remap(owner, remap);
        } else if (field.fieldType != nullptr) {
            RemapValue(*field.fieldType, field.address(owner), remap, depth + 1);
        }
    });
}

void RemapValue(const TypeInfo& type, void* value, const ObjectRemap& remap, int depth) {
    // Records nest only as deep as their authors wrote them; a bound keeps a
    // self-describing cycle from recursing.
    constexpr int kMaxRecordDepth = 16;
    // These kinds end the walk. A list field of a component is checked at depth 1, its records at
    // 2 and their fields at 3, so a list of records uses two of the 16 levels.
    if (depth > kMaxRecordDepth || type.isHolder() || type.isPrimitive || type.isEnum || type.isString ||
        type.isEngineObject)
        return;
    if (type.IsCollection()) {
        // Of a dictionary only the values are walked, and sets are skipped below. Rewriting a key
        // or set item in place would leave an index such as OrderedMap's stale.
        const TypeInfo* element = type.collection == CollectionKind::Dictionary ? type.valueType : type.elementType;
        if (type.collection == CollectionKind::Set || element == nullptr || type.ops.count == nullptr ||
            type.ops.at == nullptr)
            return;
        for (size_t i = 0, count = type.ops.count(value); i < count; ++i)
            RemapValue(*element, type.ops.at(value, i), remap, depth + 1);
        return;
    }
    if (!type.fields.empty() || type.base != nullptr) RemapFields(type, value, remap, depth);
}

// One original component and its copy, noted while the structure is built so that fields can be
// copied in a second pass. The type may be null for a transform, and that pass then skips the
// entry.
struct Made {
    const Component* source;
    Component* copy;
    const TypeInfo* type;
};

// Copies objects and components without their field values, recording each pair in remap and made.
// The copy is in no scene, so nothing wakes while it grows.
SceneObject* CloneStructure(const SceneObject& original, MapRemap& remap, std::vector<Made>& made) {
    const bool rect = dynamic_cast<const RectTransform*>(original.transform()) != nullptr;
    SceneObject* copy = SceneObject::MakeDetached(original.name(), rect);
    copy->SetTag(original.tag());
    copy->SetLayer(original.layer());
    // Only the flag is stored for now; outside a scene the object stays inactive either way.
    copy->SetActive(original.activeSelf());
    remap.Add(&original, copy);
    remap.Add(original.transform(), copy->transform());
    const Transform& transform = *original.transform();
    // Make already gave the copy its transform, so the pair is noted here and the loop below skips
    // it.
    made.push_back({&transform, copy->transform(), TypeRegistry::Find(typeid(transform))});
    for (Component* c : original.components()) {
        if (c == original.transform()) continue;
        const Component& source = *c;
        const TypeInfo* type = TypeRegistry::Find(typeid(source));
        if (type == nullptr || type->create == nullptr) {
            Debug::LogError("Instantiate: component type " + std::string(c->TypeName()) +
                                " is not registered; it is not copied",
                            &original);
            continue;
        }
        // create returns an untyped address, which need not be that of the Component part;
        // AsObject finds the engine object in it first.
        auto* component = static_cast<Component*>(AsObject(*type, type->create()));
        Object::Adopt(component);
        remap.Add(c, component);
        made.push_back({c, component, type});
        copy->AddComponentInstance(component);
    }
    for (Transform* child : original.transform()->children()) {
        SceneObject* childCopy = CloneStructure(*child->sceneObject(), remap, made);
        childCopy->transform()->SetParent(copy->transform(), false);
    }
    return copy;
}

} // namespace

SceneObject* SceneObject::MakeDetached(std::string name, bool rect) { return Make(nullptr, std::move(name), rect); }

// The order matters: structure, sealed map, fields, then placement, so that hooks run at placement
// find values and references complete.
SceneObject* SceneObject::InstantiateImpl(const SceneObject& original, Transform* parent, bool worldPositionStays,
                                          const Vector3* position, const Quaternion* rotation) {
    MapRemap remap;
    std::vector<Made> made;
    SceneObject* copy = CloneStructure(original, remap, made);
    remap.Seal();
    // Fields are copied once every copy exists, so internal references map.
    for (const Made& m : made) {
        if (m.type == nullptr) continue;
        // Values kept outside the described fields travel through their twins.
        NotifyBeforeSerialize(const_cast<Component*>(m.source));
        // dynamic_cast to void* gives the start of the complete object, which the described type
        // refers to. A Component pointer can lie further in when the class has another base first.
        m.type->CopySerializedFields(dynamic_cast<const void*>(m.source), dynamic_cast<void*>(m.copy));
        // The copied fields still point into the original here; this moves them to the copies
        // before the hook below reads them.
        RemapFields(*m.type, dynamic_cast<void*>(m.copy), remap);
        NotifyAfterDeserialize(m.copy);
    }
    // Only the top object is renamed: "Door" becomes "Door(Clone)" and its children keep their
    // names.
    copy->SetName(original.name() + "(Clone)");
    // Placing the copy in a scene runs its creation hooks.
    Scene* scene = parent != nullptr ? parent->sceneObject()->scene() : SceneManager::GetActiveScene();
    if (parent != nullptr) {
        copy->transform()->SetParent(parent, worldPositionStays);
    } else {
        // Nothing wakes yet, as these two steps only set scene pointers and list the root.
        copy->SetSceneRecursive(scene);
        if (scene != nullptr) scene->AddRoot(copy);
    }
    // For a copy without a parent the hooks run at the recompute below, so they already see this
    // position and rotation.
    if (position != nullptr) copy->transform()->SetPosition(*position);
    if (rotation != nullptr) copy->transform()->SetRotation(*rotation);
    copy->RecomputeActiveInHierarchy();
    return copy;
}

SceneObject* SceneObject::Instantiate(const SceneObject& original, Transform* parent, bool instantiateInWorldSpace) {
    return InstantiateImpl(original, parent, instantiateInWorldSpace, nullptr, nullptr);
}

SceneObject* SceneObject::Instantiate(const SceneObject& original, const Vector3& position,
                                      const Quaternion& rotation, Transform* parent) {
    return InstantiateImpl(original, parent, true, &position, &rotation);
}

} // namespace engine

namespace engine {

void Object::DontDestroyOnLoad(Object* object) {
    SceneObject* target = dynamic_cast<SceneObject*>(object);
    // A component stands for the object it sits on.
    if (auto* component = dynamic_cast<Component*>(object)) target = component->sceneObject();
    if (target == nullptr) return;
    Transform* root = target->transform()->root();
    if (root != target->transform()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects", object);
        return;
    }
    Scene* persistent = SceneManager::PersistentScene();
    if (target->scene() == persistent) return;
    // Must come before the scene pointer changes, or the old scene would keep the object in its
    // root list.
    if (target->scene() != nullptr) target->scene()->RemoveRoot(target);
    target->SetSceneRecursive(persistent);
    persistent->AddRoot(target);
    // The persistent scene counts as loaded, so an object that was already active stays so and
    // runs no hooks, while an active one from outside any scene wakes here.
    target->RecomputeActiveInHierarchy();
}

} // namespace engine
