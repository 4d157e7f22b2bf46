/*
 * Indexes a level's pins by PinID and compares drawn ropes with its authored solutions. Awake
 * fills the dictionary and then reports couples whose ids are not in it. GetCoupleLength looks
 * pins up in that dictionary, so it needs Awake to have run, while FindDrawnSolution compares the
 * ids on the ropes' own pins with the couples and does not use the dictionary at all.
 */
#include "game/rope/drawing/level_solutions.h"

#include <string>

#include "engine/content/content_error.h"
#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "game/rope/drawing/rope_controller.h"
#include "game/rope/drawing/rope_pack.h"
#include "game/rope/drawing/rope_pin.h"

namespace game {

float SolutionCouple::GetCoupleLength(const PinDictionary& pinDictionary) const {
    const engine::Ref<RopePin>* one = pinDictionary.Find(PinOne);
    const engine::Ref<RopePin>* two = pinDictionary.Find(PinTwo);
    const RopePin* first = one == nullptr ? nullptr : one->get();
    const RopePin* second = two == nullptr ? nullptr : two->get();
    // One message is logged even when both pins are missing, and it then names PinOne.
    if (first == nullptr || second == nullptr) {
        engine::Debug::LogError("No pin with PinID " + std::to_string(first == nullptr ? PinOne : PinTwo) +
                                " for the solution couple " + std::to_string(PinOne) + "-" + std::to_string(PinTwo));
        return 0.0f;
    }
    return engine::Vector3::Distance(second->transform()->position(), first->transform()->position());
}

void SolutionCouple::Describe(engine::TypeBuilder<SolutionCouple>& t) {
    t.ValueType().Field<&SolutionCouple::PinOne>("PinOne").Field<&SolutionCouple::PinTwo>("PinTwo");
}

void LevelSolution::Describe(engine::TypeBuilder<LevelSolution>& t) {
    t.Field<&LevelSolution::SolutionCouples>("SolutionCouples");
}

void LevelSolutions::Awake() {
    // Starts from an empty dictionary, so that pins from an earlier run are not reported as
    // duplicates.
    pinsDictionary_.Clear();
    for (engine::SceneObject* holder : engine::SceneObject::FindGameObjectsWithTag(kAttachPointsTag))
        for (RopePin* pin : holder->GetComponentsInChildren<RopePin>(false)) {
            // The lookup comes before the insert so that a repeated PinID is logged and the pin
            // already stored stays in place; which one is first depends on the order the search
            // returns them.
            if (pinsDictionary_.Find(pin->PinID) != nullptr)
                engine::Debug::LogError("Two pins carry PinID " + std::to_string(pin->PinID) + "; the first is kept",
                                        pin);
            else
                pinsDictionary_.Insert(pin->PinID, engine::Ref<RopePin>(pin));
        }
    // Has to follow the loops above: against a half-filled dictionary, valid couples would be
    // reported as well.
    CheckCouplesNamePins();
}

// A couple naming no pin cannot be drawn: the level's file and the couple
// are named, and the rest of the level plays on.
void LevelSolutions::CheckCouplesNamePins() const {
    const engine::Scene* scene = sceneObject()->scene();
    // The name in the report falls back from the scene's content path to the plain scene name, and
    // to an empty string when the object is in no scene.
    const std::string file = scene == nullptr ? std::string() : engine::Resources::ScenePath(scene->name()).value_or(scene->name());
    for (size_t s = 0; s < Solutions.size(); ++s)
        for (size_t c = 0; c < Solutions[s].SolutionCouples.size(); ++c) {
            const SolutionCouple& couple = Solutions[s].SolutionCouples[c];
            // Each id is checked by itself, so a couple with two unknown ids gives two reports.
            // The indices in them count from 0, as in the authored lists.
            for (const int id : {couple.PinOne, couple.PinTwo})
                if (pinsDictionary_.Find(id) == nullptr)
                    engine::LogContentError(file,
                                            sceneObject()->name() + ".LevelSolutions.Solutions[" + std::to_string(s) +
                                                "].SolutionCouples[" + std::to_string(c) + "]",
                                            "no pin under \"AttachPoints\" has PinID " + std::to_string(id));
        }
}

void LevelSolutions::Describe(engine::TypeBuilder<LevelSolutions>& t) {
    t.Base<engine::Component>()
        .Field<&LevelSolutions::PinsAsStringList>("PinsAsStringList")
        .Field<&LevelSolutions::Solutions>("Solutions")
        .Field<&LevelSolutions::ropeController>("ropeController")
        .Field<&LevelSolutions::debugSolution>("debugSolution")
        .Field<&LevelSolutions::debuggedSolutionIndex>("debuggedSolutionIndex");
}

namespace {

// Each rope takes a couple it joins that no earlier rope took; equal couples
// are interchangeable, so the first free one is as good as any.
bool FormsSolution(const LevelSolution& solution, const std::vector<std::shared_ptr<RopePack>>& ropes) {
    // With equal counts and each rope taking a couple of its own, no couple can be left over at
    // the end, so the taken flags need no final check.
    if (ropes.size() != solution.SolutionCouples.size()) return false;
    std::vector<bool> taken(solution.SolutionCouples.size(), false);
    for (const std::shared_ptr<RopePack>& rope : ropes) {
        const RopePin* start = rope ? rope->StartPin() : nullptr;
        const RopePin* end = rope ? rope->EndPin() : nullptr;
        // A rope not yet joined to a pin at both ends rules out the solution, even if the other
        // ropes fit.
        if (start == nullptr || end == nullptr) return false;
        bool joined = false;
        for (size_t i = 0; i < taken.size() && !joined; ++i) {
            // Couples 1-2, 1-2 and 3-4 accept ropes 2-1, 3-4 and 1-2 in that order. Three ropes
            // 1-2 fail: the third finds both matching couples taken, and 3-4 does not fit.
            if (taken[i] || !solution.SolutionCouples[i].Equals(start->PinID, end->PinID)) continue;
            taken[i] = joined = true;
        }
        if (!joined) return false;
    }
    return true;
}

} // namespace

int FindDrawnSolution(const LevelSolutions& solutions, const std::vector<std::shared_ptr<RopePack>>& ropes) {
    // Needed because a solution without couples would otherwise match: zero ropes equal zero
    // couples and the loop finds nothing to reject.
    if (ropes.empty()) return -1;
    // When several solutions fit the same ropes, the lowest index is returned.
    for (size_t i = 0; i < solutions.Solutions.size(); ++i)
        if (FormsSolution(solutions.Solutions[i], ropes)) return static_cast<int>(i);
    return -1;
}

} // namespace game
