/*
 * Reads the rope's elements and the solver's current positions to build a drawable line, and
 * scales the blueprint's thickness for the tube. Without a rope or solver the line comes back
 * empty.
 */
#include "engine/rope/rope_renderer.h"

#include "engine/core/scene/scene_object.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_solver.h"

namespace engine {

void RopeExtrudedRenderer::Polyline(std::vector<Vector3>& points, std::vector<int>* pieceStarts) const {
    points.clear();
    if (pieceStarts != nullptr) pieceStarts->clear();
    Rope* rope = sceneObject()->GetComponent<Rope>();
    RopeSolver* solver = rope != nullptr ? rope->solver() : nullptr;
    if (solver == nullptr) return;
    const auto& slots = rope->solverIndices();
    const auto& elements = rope->elements();
    for (size_t e = 0; e < elements.size(); ++e) {
        // A new piece starts where neighbours share no particle. Elements 0-1, 1-2 and 3-4 give
        // five points and piece starts 0 and 3.
        if (e == 0 || elements[e - 1].particle2 != elements[e].particle1) {
            if (pieceStarts != nullptr) pieceStarts->push_back(static_cast<int>(points.size()));
            points.push_back(solver->positions[slots[static_cast<size_t>(elements[e].particle1)]]);
        }
        points.push_back(solver->positions[slots[static_cast<size_t>(elements[e].particle2)]]);
    }
}

float RopeExtrudedRenderer::thickness() const {
    Rope* rope = sceneObject()->GetComponent<Rope>();
    RopeBlueprint* bp = rope != nullptr ? rope->blueprint() : nullptr;
    // Without a blueprint the radius is zero, whatever the scale.
    return (bp != nullptr ? bp->thickness : 0.0f) * thicknessScale;
}

} // namespace engine
