/*
 * Answers questions about drawn ropes by comparing pin ids. RopeJoins is the basic test, and the
 * list questions apply it rope by rope, with a null entry joining nothing.
 * RemainingAfterConnection is separate: it works out what the rope budget will be once a
 * connection that is still uncharged has been paid for.
 */
#include "game/level_flow/tutorials/drawn_ropes.h"

#include <algorithm>

#include "engine/core/scene/transform.h"
#include "engine/rope/rope.h"
#include "game/rope/drawing/rope_connection_controller.h"
#include "game/rope/drawing/rope_controller.h"
#include "game/rope/drawing/rope_pack.h"
#include "game/rope/drawing/rope_pin.h"

namespace game {

bool RopeJoins(const RopePack& rope, const SolutionCouple& couple) {
    const RopePin* start = rope.StartPin();
    const RopePin* end = rope.EndPin();
    return start != nullptr && end != nullptr && couple.Equals(start->PinID, end->PinID);
}

bool AnyRopeJoins(const DrawnRopes& ropes, const SolutionCouple& couple) {
    return std::any_of(ropes.begin(), ropes.end(),
                       [&](const std::shared_ptr<RopePack>& rope) { return rope && RopeJoins(*rope, couple); });
}

// An empty drawing passes, since all_of holds over nothing; a caller that needs ropes must check
// the count itself.
bool RopesArePartOf(const DrawnRopes& ropes, const LevelSolution& solution) {
    return std::all_of(ropes.begin(), ropes.end(), [&](const std::shared_ptr<RopePack>& rope) {
        return rope && std::any_of(solution.SolutionCouples.begin(), solution.SolutionCouples.end(),
                                   [&](const SolutionCouple& couple) { return RopeJoins(*rope, couple); });
    });
}

// The size test rejects unfinished drawings: two matching ropes out of three couples are part of
// the solution but do not form it.
bool RopesFormSolution(const DrawnRopes& ropes, const LevelSolution& solution) {
    return ropes.size() == solution.SolutionCouples.size() && RopesArePartOf(ropes, solution);
}

float RemainingAfterConnection(RopeController& controller, const engine::Rope* rope) {
    const float now = controller.RemainingRopeLength();
    RopeConnectionController* connection = controller.connectionController();
    if (connection == nullptr || rope == nullptr) return now;
    const auto& active = connection->ActiveRopePack();
    const auto& created = controller.createdRopePacks();
    // Charged right after the announcement: the controller's own rope, still the active one.
    const bool pending = active && active->rope.get() == rope && !created.empty() && created.back() == active;
    // Without a pending charge the current budget is already the answer; subtracting the rope
    // again would count it twice.
    if (!pending) return now;
    engine::RopeCollider* end = active->EndCollider();
    if (end == nullptr) return now;
    const float length = engine::Vector3::Distance(end->transform()->position(), rope->transform()->position());
    // Only fills the call's second parameter; it is not read afterwards.
    float extra = 0.0f;
    return controller.GetUsedRemainingRopeLength(length, extra);
}

} // namespace game
