/*
 * Keeps the list of enabled agents and picks a velocity for an agent by sampling: the wished-for
 * velocity, standing still, the current velocity and rings of directions are scored, and the
 * lowest penalty wins. SetTarget gives the wish, and CalculateMovementDelta turns it into a
 * velocity and a step. The velocity is stored at once, so agents computed later in the same step
 * react to it and the order of calls affects the outcome.
 */
#include "engine/navigation/local_avoidance_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/loop/application.h"
#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {

constexpr int kRingDirections = 12;
constexpr float kRingSpeeds[] = {1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
// Being off the wish by the full top speed costs 2, off the current velocity by as much 0.5, and
// an immediate collision 3.
constexpr float kDesiredWeight = 2.0f;
constexpr float kCurrentWeight = 0.5f;
constexpr float kCollisionWeight = 3.0f;

std::vector<LocalAvoidanceAgent*>& Agents() {
    static auto* agents = [] {
        auto* list = new std::vector<LocalAvoidanceAgent*>();
        AddResetHook([] { Agents().clear(); });
        return list;
    }();
    return *agents;
}

Vector2 Flat(Vector3 v) { return {v.x, v.z}; }

// The first time, within the horizon, at which two discs d apart (b's
// centre minus a's) with radii summing to r meet when a moves at relative
// velocity v; infinity when they do not. Already overlapping: 0 while
// closing in, infinity while parting.
float TimeToCollision(Vector2 d, float r, Vector2 v) {
    const float c = d.SqrMagnitude() - r * r;
    const float b = Vector2::Dot(d, v);
    if (c < 0.0f) return b > 0.0f ? 0.0f : Mathf::Infinity;
    const float a = v.SqrMagnitude();
    if (b <= 0.0f || a <= 0.0f) return Mathf::Infinity;
    // With d = (5, 0), r = 1 and v = (2, 0): c = 24, b = 10, a = 4 and disc = 4, so the time is
    // (10 - 2) / 4 = 2, a gap of 4 closed at speed 2.
    const float disc = b * b - a * c;
    if (disc < 0.0f) return Mathf::Infinity;
    return (b - std::sqrt(disc)) / a;
}

struct Neighbour {
    const LocalAvoidanceAgent* agent;
    Vector2 offset;
    float distance;
};

} // namespace

int AvoidanceAgents::Count() { return static_cast<int>(Agents().size()); }

LocalAvoidanceAgent* AvoidanceAgents::At(int index) {
    auto& agents = Agents();
    return index >= 0 && index < static_cast<int>(agents.size()) ? agents[static_cast<size_t>(index)] : nullptr;
}

void AvoidanceAgents::Add(LocalAvoidanceAgent& agent) {
    // A listed agent keeps its slot; a second entry would leave a pointer behind after Remove.
    if (agent.index_ >= 0) return;
    agent.index_ = static_cast<int>(Agents().size());
    Agents().push_back(&agent);
}

void AvoidanceAgents::Remove(LocalAvoidanceAgent& agent) {
    auto& agents = Agents();
    const int index = agent.index_;
    // An index that no longer matches the list, as after the list was cleared, must not evict
    // whichever agent now holds that slot.
    if (index < 0 || index >= static_cast<int>(agents.size()) || agents[static_cast<size_t>(index)] != &agent) {
        agent.index_ = -1;
        return;
    }
    // Removing A from [A, B, C] gives [C, B] with C at 0. If the agent is itself the last one,
    // these lines write its own index back, so the -1 has to come after them.
    agents[static_cast<size_t>(index)] = agents.back();
    agents[static_cast<size_t>(index)]->index_ = index;
    agents.pop_back();
    agent.index_ = -1;
}

Vector3 LocalAvoidanceAgent::position() const { return transform()->position(); }

void LocalAvoidanceAgent::OnEnable() { AvoidanceAgents::Add(*this); }

void LocalAvoidanceAgent::OnDisable() {
    AvoidanceAgents::Remove(*this);
    velocity_ = Vector3::Zero();
}

void LocalAvoidanceAgent::SetTarget(Vector3 target, float desiredSpeed, float maxSpeed) {
    target_ = target;
    hasTarget_ = true;
    maxSpeed_ = Mathf::Max(0.0f, maxSpeed);
    desiredSpeed_ = Mathf::Clamp(desiredSpeed, 0.0f, maxSpeed_);
}

Vector3 LocalAvoidanceAgent::CalculateMovementDelta(Vector3 at, float deltaTime) {
    const Vector2 toTarget = hasTarget_ ? Flat(target_ - at) : Vector2::Zero();
    const float distance = toTarget.Magnitude();
    const Vector2 desired = distance > 1e-4f ? toTarget / distance * desiredSpeed_ : Vector2::Zero();
    const Vector2 chosen = AvoidingVelocity(Flat(at), desired);
    velocity_ = {chosen.x, 0.0f, chosen.y};
    // velocity_ keeps the full speed and only the step is shortened: 4 m/s over 0.02 s is 0.08 m,
    // cut to 0.05 m when the target is that near. Without a target the distance is 0, and so is
    // the step.
    const Vector2 delta = Vector2::ClampMagnitude(chosen * deltaTime, distance);
    return {delta.x, 0.0f, delta.y};
}

Vector2 LocalAvoidanceAgent::AvoidingVelocity(Vector2 at, Vector2 desired) const {
    // Needed before the penalty, which divides by maxSpeed_.
    if (maxSpeed_ <= 0.0f) return Vector2::Zero();
    std::vector<Neighbour> near;
    for (const LocalAvoidanceAgent* other : Agents()) {
        if (other == this) continue;
        const Vector2 offset = Flat(other->position()) - at;
        const float distance = offset.Magnitude();
        // neighbourDistance is a gap between edges: with the default values, centres less than 6
        // apart count.
        if (distance < neighbourDistance + radius + other->radius) near.push_back({other, offset, distance});
    }
    if (near.empty()) return desired;
    std::sort(near.begin(), near.end(), [](const Neighbour& a, const Neighbour& b) { return a.distance < b.distance; });
    // Sorted first, so the cut keeps the nearest. A limit of 0 leaves none and so turns avoidance
    // off.
    if (static_cast<int>(near.size()) > std::max(0, maxNeighbours)) near.resize(static_cast<size_t>(std::max(0, maxNeighbours)));
    if (near.empty()) return desired;
    if (flowFollowingStrength_ > 0.0f) {
        Vector2 flow = Vector2::Zero();
        for (const Neighbour& n : near) flow += Flat(n.agent->velocity_);
        desired = Vector2::Lerp(desired, flow / static_cast<float>(near.size()), flowFollowingStrength_);
    }
    const Vector2 current = Flat(velocity_);
    // The floors here and on the neighbour's side keep two zero priorities from giving 0 / 0 in
    // the share.
    const float own = Mathf::Max(1e-3f, priority * priorityMultiplier_);
    const float horizon = Mathf::Max(1e-3f, timeHorizon);
    auto penalty = [&](Vector2 candidate) {
        float soonest = horizon;
        for (const Neighbour& n : near) {
            const float theirs = Mathf::Max(1e-3f, n.agent->priority * n.agent->priorityMultiplier_);
            // This agent's share of the dodge: all of it before a much
            // higher priority, half against an equal one.
            const float share = Mathf::Clamp(theirs / (own + theirs), 0.1f, 1.0f);
            // Assumes the neighbour makes up the rest of the dodge. A share of 0.5 counts the
            // change from the current velocity twice; a share of 1 counts it once, as if the other
            // held its course.
            const Vector2 relative =
                candidate - Flat(n.agent->velocity_) + (candidate - current) * ((1.0f - share) / share);
            soonest = Mathf::Min(soonest, TimeToCollision(n.offset, radius + n.agent->radius, relative));
        }
        // Dividing by maxSpeed_ lets the weights mean the same for slow and fast agents. A meeting
        // at half the horizon costs 1.5, one beyond it nothing.
        return (kDesiredWeight * (candidate - desired).Magnitude() + kCurrentWeight * (candidate - current).Magnitude()) /
                   maxSpeed_ +
               kCollisionWeight * (1.0f - soonest / horizon);
    };
    Vector2 best = desired;
    float bestPenalty = penalty(desired);
    auto consider = [&](Vector2 candidate) {
        const float p = penalty(candidate);
        // Strictly less, so a tie keeps the earlier candidate, the wish first of all.
        if (p < bestPenalty) {
            bestPenalty = p;
            best = candidate;
        }
    };
    consider(Vector2::Zero());
    consider(Vector2::ClampMagnitude(current, maxSpeed_));
    // The rings start at the wish's direction, so heading straight on is also tried at a third and
    // two thirds of top speed.
    const float heading = desired != Vector2::Zero() ? std::atan2(desired.y, desired.x) : 0.0f;
    for (float ring : kRingSpeeds)
        for (int k = 0; k < kRingDirections; ++k) {
            const float angle = heading + 2.0f * Mathf::PI * static_cast<float>(k) / kRingDirections;
            consider(Vector2(std::cos(angle), std::sin(angle)) * (ring * maxSpeed_));
        }
    return best;
}

void LocalAvoidanceAgent::Describe(TypeBuilder<LocalAvoidanceAgent>& t) {
    t.Base<Component>()
        .Field<&LocalAvoidanceAgent::radius>("radius")
        .NotNegative()
        .Field<&LocalAvoidanceAgent::height>("height")
        .NotNegative()
        .Field<&LocalAvoidanceAgent::priority>("priority")
        .NotNegative()
        .Field<&LocalAvoidanceAgent::timeHorizon>("timeHorizon")
        .NotNegative()
        .Field<&LocalAvoidanceAgent::neighbourDistance>("neighbourDistance")
        .NotNegative()
        .Field<&LocalAvoidanceAgent::maxNeighbours>("maxNeighbours")
        .NotNegative();
}

} // namespace engine
