#pragma once
// The one world behind Physics (internal to this folder): components
// register as they are enabled, and each step syncs the library's objects
// from them, steps, writes poses back and reports contacts.

#include <cstdint>
#include <memory>

namespace engine {

class Collider;
class Rigidbody;
class Joint;

namespace physics_detail {
struct WorldState;
}

class PhysicsWorld {
public:
    // The world, made on first use (which also hooks it into the fixed step).
    static PhysicsWorld& Get();
    static physics_detail::WorldState& State() { return *Get().state_; }
    // Null until something asked for the world.
    static PhysicsWorld* Existing();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    // The connected body or an anchor changed: make the joint again next step.
    void Rebuild(Joint& joint);
    // The id a collider keeps for its life: report order and ignore pairs.
    static uint32_t IdOf(const Collider& collider);

    void Step(float dt);

    ~PhysicsWorld();

private:
    PhysicsWorld();
    static void Reset();
    std::unique_ptr<physics_detail::WorldState> state_;
};

} // namespace engine
