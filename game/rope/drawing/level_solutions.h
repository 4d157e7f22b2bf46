#pragma once
// A level's known solutions: lists of pin couples that, drawn as ropes,
// solve it. Tutorials, hints, stars and the acceptance check read them.
//
//   solutions->PinsDictionary()[3];                 // the pin with PinID 3
//   solutions->Solutions[0].SolutionCouples[0].Equals(5, 3);
//
// Pins are found once, at creation, under the object tagged "AttachPoints";
// couples name pins by PinID, so a solution survives the pins being moved.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"

namespace game {

class RopeController;
class RopePack;
class RopePin;

using PinDictionary = engine::OrderedMap<int, engine::Ref<RopePin>>;

struct SolutionCouple {
    int PinOne = 0;
    int PinTwo = 0;

    // The two ids are the couple's, in either order.
    bool Equals(int pinOne, int pinTwo) const {
        return (PinOne == pinOne && PinTwo == pinTwo) || (PinOne == pinTwo && PinTwo == pinOne);
    }
    // Distance between the two pins; 0, logged, when one is not in the dictionary.
    float GetCoupleLength(const PinDictionary& pinDictionary) const;

    friend bool operator==(const SolutionCouple& a, const SolutionCouple& b) {
        return a.PinOne == b.PinOne && a.PinTwo == b.PinTwo;
    }

    static void Describe(engine::TypeBuilder<SolutionCouple>& t);
};

struct LevelSolution {
    std::vector<SolutionCouple> SolutionCouples;

    static void Describe(engine::TypeBuilder<LevelSolution>& t);
};

class LevelSolutions : public engine::Component {
public:
    static constexpr const char* kAttachPointsTag = "AttachPoints";

    // Authored notes; not read by the game.
    std::vector<std::string> PinsAsStringList;
    std::vector<LevelSolution> Solutions;
    engine::Ref<RopeController> ropeController;
    bool debugSolution = false;
    int debuggedSolutionIndex = 0;

    const PinDictionary& PinsDictionary() const { return pinsDictionary_; }
    void SetDebugShownLevel(const LevelSolution& solution) { (void)solution; }

    void Awake() override;

    static void Describe(engine::TypeBuilder<LevelSolutions>& t);

private:
    void CheckCouplesNamePins() const;

    PinDictionary pinsDictionary_;
};

// The index of the first known solution that the drawn ropes form exactly,
// or -1: as many ropes as the solution has couples, each rope joining a
// couple of its own (either pin order). No rope drawn forms no solution.
//
//   FindDrawnSolution(*solutions, ropeController->Ropes());
int FindDrawnSolution(const LevelSolutions& solutions, const std::vector<std::shared_ptr<RopePack>>& ropes);

} // namespace game
