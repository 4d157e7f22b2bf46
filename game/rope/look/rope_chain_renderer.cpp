/*
 * Refresh poses the chain anew after each frame's updates. It reads the rope's elements and the
 * solver's particle positions, has Resize bring links_ to the same length, then sets each link
 * between its two particles. Entry i of links_ belongs to element i, so a null entry keeps its
 * place. Enabling and disabling only switch the links' active state.
 */
#include "game/rope/look/rope_chain_renderer.h"

#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_solver.h"

namespace game {

engine::SceneObject* RopeChainRenderer::link(int index) const {
    if (index < 0 || index >= linkCount()) return nullptr;
    return links_[static_cast<size_t>(index)].get();
}

void RopeChainRenderer::LateUpdate() { Refresh(); }

void RopeChainRenderer::Refresh() {
    auto* rope = sceneObject()->GetComponent<engine::Rope>();
    engine::RopeSolver* solver = rope != nullptr ? rope->solver() : nullptr;
    // A rope without a solver has no positions to read, so the links are destroyed, not just
    // hidden; Resize clones them again once a solver is there.
    if (solver == nullptr) {
        Resize(0);
        return;
    }
    const auto& elements = rope->elements();
    const auto& slots = rope->solverIndices();
    Resize(elements.size());
    for (size_t i = 0; i < elements.size() && i < links_.size(); ++i) {
        engine::SceneObject* piece = links_[i].get();
        if (piece == nullptr) continue;
        // Elements name particles by their place in the rope, and slots turns that into a place in
        // the solver. An element of particles 4 and 5 with slots[4] = 12 and slots[5] = 13 reads
        // positions 12 and 13.
        const auto a = static_cast<size_t>(elements[i].particle1);
        const auto b = static_cast<size_t>(elements[i].particle2);
        if (a >= slots.size() || b >= slots.size()) continue;
        const engine::Vector3 from = solver->positions[static_cast<size_t>(slots[a])];
        const engine::Vector3 to = solver->positions[static_cast<size_t>(slots[b])];
        const engine::Quaternion along = engine::Quaternion::LookRotation(to - from);
        // The twist stands on the right, so it turns the link about its own length. With twist 90,
        // links 0 to 3 are turned 0, 90, 180 and 270 degrees.
        const engine::Quaternion turned =
            along * engine::Quaternion::AngleAxis(twist * static_cast<float>(i), engine::Vector3::Forward());
        piece->transform()->SetPositionAndRotation((from + to) * 0.5f, turned);
        piece->transform()->SetLocalScale(linkScale);
    }
}

// Links are cloned from the templates in turn; a missing template leaves
// its place empty rather than shifting the pattern.
void RopeChainRenderer::Resize(size_t count) {
    while (links_.size() > count) {
        if (engine::SceneObject* extra = links_.back().get()) engine::Object::Destroy(extra);
        links_.pop_back();
    }
    while (links_.size() < count) {
        engine::SceneObject* piece = nullptr;
        if (!linkTemplates.empty()) {
            // links_.size() is the index of the link about to be added: with two templates, links
            // 0, 1 and 2 take templates 0, 1 and 0.
            const engine::SceneObject* source = linkTemplates[links_.size() % linkTemplates.size()].get();
            if (source != nullptr) {
                piece = engine::SceneObject::Instantiate(*source, transform(), false);
                // A Refresh made while the renderer is disabled must not bring visible links into
                // the scene.
                piece->SetActive(enabled());
            }
        }
        // A null piece is stored too; the loop ends only because links_ grows on every pass.
        links_.emplace_back(piece);
    }
}

void RopeChainRenderer::ShowLinks(bool visible) {
    for (const auto& piece : links_)
        if (engine::SceneObject* o = piece.get()) o->SetActive(visible);
}

void RopeChainRenderer::OnEnable() { ShowLinks(true); }
void RopeChainRenderer::OnDisable() { ShowLinks(false); }

void RopeChainRenderer::Describe(engine::TypeBuilder<RopeChainRenderer>& t) {
    t.Base<engine::Component>()
        .Field<&RopeChainRenderer::linkTemplates>("linkTemplates")
        .Field<&RopeChainRenderer::linkScale>("linkScale")
        .Field<&RopeChainRenderer::twist>("twist");
}

} // namespace game
