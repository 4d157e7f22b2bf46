#pragma once
// An agent that takes part in local avoidance: each agent is given a target
// point with a speed, and asks for the movement that heads there without
// running into the other enabled agents within reach (see README.md,
// "Local avoidance"). Agents move in the horizontal plane; their positions
// are their objects'.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class LocalAvoidanceAgent : public Component {
public:
    float radius = 0.5f;
    float height = 2.0f;
    // Of two agents about to meet, the one of lower priority gives way more.
    float priority = 0.5f;
    // Seconds ahead a meeting is looked for.
    float timeHorizon = 2.0f;
    float neighbourDistance = 5.0f;
    int maxNeighbours = 10;

    // Set by its user each step (the crowding behaviour lowers it for an
    // agent that has stopped): the priority is multiplied by it.
    float priorityMultiplier() const { return priorityMultiplier_; }
    void SetPriorityMultiplier(float value) { priorityMultiplier_ = value; }
    // 0 to 1: how far the agent's wish follows its neighbours' mean velocity.
    float flowFollowingStrength() const { return flowFollowingStrength_; }
    void SetFlowFollowingStrength(float value) { flowFollowingStrength_ = value; }

    // The slot of this agent among the enabled ones, -1 while disabled.
    int agentIndex() const { return index_; }
    Vector3 position() const;
    // The last velocity worked out (y 0).
    Vector3 velocity() const { return velocity_; }

    void SetTarget(Vector3 target, float desiredSpeed, float maxSpeed);
    // The velocity that heads for the target and avoids the others, times
    // deltaTime, never past the target.
    Vector3 CalculateMovementDelta(Vector3 position, float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<LocalAvoidanceAgent>& t);

private:
    friend class AvoidanceAgents;
    Vector2 AvoidingVelocity(Vector2 at, Vector2 desired) const;

    float priorityMultiplier_ = 1.0f;
    float flowFollowingStrength_ = 0.0f;
    Vector3 target_{};
    bool hasTarget_ = false;
    float desiredSpeed_ = 0.0f;
    float maxSpeed_ = 0.0f;
    Vector3 velocity_{};
    int index_ = -1;
};

// The enabled agents by index (the order they were enabled in; a disabled
// agent's slot goes to the last one).
class AvoidanceAgents {
public:
    static int Count();
    static LocalAvoidanceAgent* At(int index);

private:
    friend class LocalAvoidanceAgent;
    static void Add(LocalAvoidanceAgent& agent);
    static void Remove(LocalAvoidanceAgent& agent);
};

} // namespace engine
