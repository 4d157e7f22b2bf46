#pragma once
// The parts of a step, over the world's private state (this folder only).

#include <map>
#include <vector>

#include "engine/physics/world_state.h"

namespace engine::physics_detail {

void LoadDefaultSettings(WorldState& w);

// Builds the library objects of colliders and bodies that changed.
void SyncColliders(WorldState& w);
// Poses, velocities, forces and kinematic moves into the library, and own poses of static and trigger colliders.
void SyncBodies(WorldState& w, float dt);
void SyncJoints(WorldState& w);
// New poses and velocities back to the components.
void PullBodies(WorldState& w);

void DetachCollider(WorldState& w, ColliderSlot& slot);
void DetachBody(WorldState& w, Proxy& proxy);
void RemoveConstraint(WorldState& w, JointSlot& slot);

// Moves the last step's pairs to previousContacts and gathers this step's.
void CollectContacts(WorldState& w);
void DeliverContacts(WorldState& w);

std::vector<Ref<Joint>> FindBrokenJoints(WorldState& w);
void DeliverJointBreaks(const std::vector<Ref<Joint>>& broken);

} // namespace engine::physics_detail
