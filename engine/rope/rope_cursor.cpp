/*
 * Changes a rope's rest length at one element, whose index is chosen once from cursorMu. Growing
 * fills that element up to the blueprint's spacing, then splits it with a pooled particle;
 * shrinking drains it, then merges it with the next one. The constraints are rebuilt from the
 * edited elements at the end.
 */
#include "engine/rope/rope_cursor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene/scene_object.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_solver.h"

namespace engine {
namespace {

constexpr float kShortest = 1e-3f;

} // namespace

void RopeCursor::ChangeLength(float length) {
    Rope* rope = sceneObject()->GetComponent<Rope>();
    if (rope == nullptr || rope->blueprint() == nullptr || rope->solver() == nullptr) return;
    RopeBlueprint* bp = rope->blueprint();
    RopeSolver* solver = rope->solver();
    auto& elements = rope->elements();
    if (elements.empty() || !std::isfinite(length)) return;
    float spacing = bp->elementLength();
    float total = rope->restLength();
    length = std::max(length, kShortest * static_cast<float>(elements.size()));
    // With 10 elements, cursorMu 0.5 picks index 5; 1.0 would give 10, so it is capped at 9.
    size_t k = std::min(elements.size() - 1,
                        static_cast<size_t>(std::clamp(cursorMu, 0.0f, 1.0f) * static_cast<float>(elements.size())));
    const auto& slots = rope->solverIndices();
    while (length > total + 1e-6f) {
        RopeElement& e = elements[k];
        float room = spacing - e.restLength;
        if (room > 1e-6f) {
            float grow = std::min(room, length - total);
            e.restLength += grow;
            total += grow;
            continue;
        }
        // The cursor element is full: a pooled particle splits it.
        int a = slots[static_cast<size_t>(e.particle1)], b = slots[static_cast<size_t>(e.particle2)];
        Vector3 at = direction ? solver->positions[a] : solver->positions[b];
        int slot = rope->ActivatePooledParticle(at, solver->velocities[a]);
        if (slot < 0) break; // the pool is used up
        // The new element takes over the full length and the far particle while the cursor element
        // restarts at zero, so total is unchanged. From a full element with spacing 0.1, growing
        // by 0.25 splits three times, adding 0.1, 0.1 and 0.05.
        RopeElement fresh{slot, e.particle2, e.restLength, e.tearResistance};
        e.particle2 = slot;
        e.restLength = 0.0f;
        elements.insert(elements.begin() + static_cast<std::ptrdiff_t>(k) + 1, fresh);
    }
    while (length < total - 1e-6f) {
        RopeElement& e = elements[k];
        float give = std::min(e.restLength - kShortest, total - length);
        if (give > 1e-6f) {
            e.restLength -= give;
            total -= give;
            continue;
        }
        // The cursor element is spent: merge it with the next, freeing a particle.
        size_t prev = k, next = k + 1;
        // At the last element or at a tear there is no shared particle to free, so the rope stays
        // longer than asked.
        if (next >= elements.size() || elements[prev].particle2 != elements[next].particle1) break;
        int freed = elements[prev].particle2;
        elements[prev].particle2 = elements[next].particle2;
        elements[prev].restLength += elements[next].restLength;
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(next));
        rope->DeactivateParticle(freed);
    }
    // Also reached after an early break, so a partial change still takes effect.
    rope->RebuildConstraintsFromElements();
}

} // namespace engine
