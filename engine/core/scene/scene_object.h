#pragma once
// A scene object: name, tag, layer, active flag, a transform and an ordered
// list of components. Templates (objects loaded from content and not placed
// in a scene) belong to no scene.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/component_cast.h"
#include "engine/core/containers/inline_list.h"
#include "engine/core/objects/object.h"

namespace engine {

class Scene;
class Transform;
struct Quaternion;
struct Vector3;

class SceneObject final : public Object {
public:
    // Created in the active scene (or in none when there is no scene).
    static SceneObject* Create(std::string name = "New Game Object");
    static SceneObject* CreateIn(Scene* scene, std::string name);
    // With a RectTransform, as UI objects have.
    static SceneObject* CreateUI(std::string name, Scene* scene = nullptr);
    // A template: in no scene, never updated.
    static SceneObject* CreateTemplate(std::string name);

    ~SceneObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    std::span<Component* const> components() const { return components_.span(); }
    // Changes whenever a component is added or removed, so that a caller may
    // keep what it found in the list while the number stays the same.
    uint32_t componentsVersion() const { return componentsVersion_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        T* component = Object::New<T>(std::forward<Args>(args)...);
        detail::DeclareHooksOf(*component);
        Attach(component);
        return component;
    }
    // Adds a component made elsewhere (by type, from content).
    void AddComponentInstance(Component* component) { Attach(component); }

    template <class T>
    T* GetComponent() const {
        for (Component* c : components_)
            if (auto* match = ComponentCast<T>(c)) return match;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (Component* c : components_)
            if (auto* match = ComponentCast<T>(c)) out.push_back(match);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }

    // Self first, then children depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // First active object with this name in the loaded scenes.
    static SceneObject* Find(std::string_view name);
    // Active objects with this tag; with includeInactive the hidden ones too.
    static std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag, bool includeInactive = false);

    // Copies a hierarchy: name + "(Clone)", authored fields copied,
    // references inside the hierarchy pointing at the copies.
    // With a parent, the copy keeps the original's local placement unless
    // instantiateInWorldSpace keeps its world placement.
    static SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr,
                                    bool instantiateInWorldSpace = false);
    static SceneObject* Instantiate(const SceneObject& original, const Vector3& position,
                                    const Quaternion& rotation, Transform* parent = nullptr);
    // Instantiates the component's object; returns the copy's matching component.
    template <class T>
    static T* Instantiate(const T& component, Transform* parent = nullptr) {
        SceneObject* copy = Instantiate(*component.sceneObject(), parent);
        return static_cast<T*>(copy->components_[component.IndexOnObject()]);
    }

    // Internal: hierarchy and activation bookkeeping.
    void RecomputeActiveInHierarchy();
    void SetSceneRecursive(Scene* scene);
    // An object in no scene, for loaders that place it afterwards.
    static SceneObject* MakeDetached(std::string name, bool rect = false);

protected:
    void DestroyNow(bool applicationQuitting) override;
    bool HasOwnerObject() const override;

private:
    friend class Object;
    friend class Component;
    friend class Transform;
    explicit SceneObject(std::string name);
    static SceneObject* Make(Scene* scene, std::string name, bool rect);
    static SceneObject* InstantiateImpl(const SceneObject& original, Transform* parent, bool worldPositionStays,
                                        const Vector3* position, const Quaternion* rotation);

    void DetachFromHierarchy();
    void Attach(Component* component);
    void Detach(Component* component);
    void ActivateComponents();
    void DeactivateComponents();

    template <class T>
    static void CollectInChildren(const SceneObject& object, std::vector<T*>& out, bool includeInactive,
                                  bool firstOnly);

    // What an activation walk reads first, together.
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    uint32_t componentsVersion_ = 0;
    // Inline: most objects carry a transform and a few components.
    InlineList<Component*, 4> components_;
    Scene* scene_ = nullptr;
    int layer_ = 0;
    std::string tag_ = "Untagged";
};

// First active component of type T in the loaded scenes.
template <class T>
T* FindFirstObjectOfType(bool includeInactive = false);

} // namespace engine

#include "engine/core/scene/scene_object_lookup.inl"
