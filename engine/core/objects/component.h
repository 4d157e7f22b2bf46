#pragma once
// A component on a scene object, with the engine's lifecycle: creation (Awake)
// when its object is first active, enable, Start before its first update,
// per-frame, physics-step and late updates, disable, and destroy.

#include <cstdint>

#include "engine/core/objects/component_hooks.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;

enum class UpdatePhase : uint8_t { Update = 0, FixedUpdate = 1, LateUpdate = 2 };
enum class ContactHook : uint8_t {
    TriggerEnter = 0,
    TriggerStay = 1,
    TriggerExit = 2,
    CollisionEnter = 3,
    CollisionStay = 4,
    CollisionExit = 5
};

class Component : public Object {
public:
    ~Component() override;

    SceneObject* sceneObject() const { return owner_; }
    Transform* transform() const;
    // The scene object's name stands for the component's; renaming a
    // component renames its object.
    const std::string& name() const override;
    void SetName(std::string name) override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool CompareTag(std::string_view tag) const;

    // Routines: the first step runs inside StartRoutine. They stop when the
    // object is deactivated or the component destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Lifecycle hooks, defined out of line so that classes which do not
    // override them share one copy. Only overriders of the per-frame hooks are called: a
    // component made with its class at hand is listed by what that class
    // overrides; otherwise the base form, once run, takes it out of the list.
    virtual void Awake();
    virtual void OnEnable();
    virtual void Start();
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable();
    virtual void OnDestroy(bool applicationQuitting);
    virtual void OnApplicationPause(bool paused);
    virtual void OnApplicationQuit();
    // Contact hooks. Like the per-frame hooks, the base forms note that the
    // component does not want that report, so physics skips building it.
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& other);
    virtual void OnCollisionEnter(const Collision& collision);
    virtual void OnCollisionStay(const Collision& collision);
    virtual void OnCollisionExit(const Collision& collision);
    // False once the base form of that hook ran: the component has no handler.
    bool WantsContactHook(ContactHook hook) const { return (wantsHooks_ >> static_cast<int>(hook)) & 1u; }
    // A joint on this object broke under breakForce; the joint is destroyed after.
    virtual void OnJointBreak(float breakForce);

    int IndexOnObject() const;
    bool hasAwoken() const { return awoken_; }
    bool hasStarted() const { return started_; }

protected:
    Component() = default;
    void DestroyNow(bool applicationQuitting) override;
    bool HasOwnerObject() const override { return owner_ != nullptr; }

private:
    friend class SceneObject;
    friend class PlayerLoop;
    friend class RoutineScheduler;

    // Stops this component's routines, skipping the lookup when it never had any.
    void StopOwnRoutines();

    // Called as the object's activation or the enabled flag changes.
    // Activate answers whether it ran a hook (which may have destroyed anything).
    bool Activate();
    void Deactivate();
    void RunStart();

    // What an activation reads sits together, next to the owner: pools
    // toggle thousands of objects that are no longer in the cache.
    SceneObject* owner_ = nullptr;
    uint8_t wantsPhase_ = 0b111;
    // The contact hooks in bits 0-5 (ContactHook order), OnEnable and
    // OnDisable in bits 6 and 7: a class that does not override those two is
    // not called, so toggling it reads no more of it than these flags.
    uint8_t wantsHooks_ = 0xFF;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNow_ = false; // OnEnable ran without a matching OnDisable
    bool mayHaveRoutines_ = false;
    bool hooksKnown_ = false; // the wants* masks come from the class
    int32_t listIndex_[3] = {-1, -1, -1};
    int32_t startIndex_ = -1;
    friend void detail::DeclareHooks(Component& component, detail::HookMask hooks);
};

} // namespace engine
