#pragma once
// Everything the engine owns and can destroy: scene objects, components and
// data assets. A destroyed object reads as null through every Ref.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/types/type_info.h"

namespace engine {

class Object;

namespace detail {

// Slot table behind Ref: a handle is (slot, generation); destroying an
// object bumps the generation so that every handle to it reads null.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct ObjectTable {
    // Slot 0 stands for null: its generation never matches a handle's 0.
    static inline ObjectSlot nullSlot{};
    static inline ObjectSlot* slots = &nullSlot;
};

inline Object* Resolve(uint32_t slot, uint32_t generation) {
    const ObjectSlot& s = ObjectTable::slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

} // namespace detail

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    // Virtual, so that a component answers its scene object's name through
    // any handle to it.
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // The short type name of the most derived class, as log lines print it.
    std::string_view TypeName() const;
    // name + " (" + type name + ")": the engine's text form of an object.
    virtual std::string ToString() const;

    // Destroy was requested; the object still reads as alive until the end
    // of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }
    // Inside the object's own destroy hooks.
    bool IsBeingDestroyed() const { return beingDestroyed_; }

    // Deferred to the end of the frame while playing; at once in edit mode.
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);

    // Creates an engine-owned object; Destroy frees it.
    template <class T, class... Args>
    static T* New(Args&&... args) {
        static_assert(std::is_base_of_v<Object, T>);
        T* object = new T(std::forward<Args>(args)...);
        Adopt(object); // through the base: a derived type may name a member owned_ too
        return object;
    }

    // Hands an object made by its type's factory to the engine.
    static void Adopt(Object* object) { object->owned_ = true; }

    uint32_t handleSlot() const { return slot_; }
    // Kept on the object too, so that making a handle reads no table.
    uint32_t handleGeneration() const { return generation_; }

protected:
    Object();
    explicit Object(std::string name);

    // Logs and answers true for an object that cannot be destroyed alone.
    virtual bool RefusesDestroy() const { return false; }

    // True when another object frees this one (a component, a child).
    virtual bool HasOwnerObject() const { return false; }

    // Runs the destroy hooks of this object (and what it owns); the object is
    // deleted afterwards when the engine owns it.
    virtual void DestroyNow(bool applicationQuitting);

private:
    friend class ObjectRegistry;
    friend class SceneObject;
    friend class Component;
    std::string name_;
    int instanceId_ = 0;
    uint32_t slot_ = 0;
    bool owned_ = false;
    bool destroyRequested_ = false;
    bool beingDestroyed_ = false;
    uint32_t generation_ = 0; // its slot's while registered; 0 (null) after
};

// A weak handle to an engine object. Reads null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object != nullptr) {
            slot_ = object->handleSlot();
            generation_ = object->handleGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        if constexpr (std::is_same_v<T, Object>) {
            return detail::Resolve(slot_, generation_);
        } else {
            return static_cast<T*>(detail::Resolve(slot_, generation_));
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Explicit: a raw pointer escapes the liveness check, so taking one is said.
    explicit operator T*() const { return get(); }

    // Engine equality: two dead handles are equal, as two nulls are.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    // Identity of the handle itself, for maps keyed by object.
    uint64_t key() const { return (uint64_t{generation_} << 32) | slot_; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

template <class T>
struct RefVisitor<Ref<T>> {
    static constexpr bool kHasRefs = true;
    static void Remap(Ref<T>& ref, const ObjectRemap& remap) {
        if (T* original = ref.get()) ref = Ref<T>(dynamic_cast<T*>(remap.Map(original)));
    }
};

// Owns the slot table; used by the loop and by the reset between tests.
class ObjectRegistry {
public:
    static Object* FindByInstanceID(int instanceId);
    static size_t LiveCount();
    // Destroys every object the engine owns, without hooks (process reset).
    static void DestroyAllForReset();
    // Frees objects whose destroy ran this frame.
    static void QueueDestroy(Object* object);
    static void FlushDestroyQueue();
    // Frees the memory of objects already destroyed (end of frame, quit).
    static void FreeDestroyed();
    // Destroys, with their hooks, the objects no scene holds (quit).
    static void DestroyAllRemaining();
    static bool HasQueuedDestroys();

private:
    friend class Object;
    friend class SceneObject;
    static void Register(Object* object);
    static void Unregister(Object* object);
};

} // namespace engine
