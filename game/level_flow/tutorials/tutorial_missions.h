#pragma once
// The active missions as the tutorial checks read them: by level number,
// how many retries of that level bring the single tutorial and the
// darkened tutorial.
//
//   TutorialMissions::Set(&missions);            // the level-variation layer, or a test
//   if (auto counts = TutorialMissions::Find(7)) counts->FailCountForSingleTutorial;
//
// The mission records belong to the level-variation layer; the checks see
// them only through IActiveMissions, so they do not depend on how the
// records are stored. Unset, no level has a mission entry. The engine
// reset clears it.

#include <optional>

namespace game {

struct TutorialMissionCounts {
    int FailCountForSingleTutorial = 0;
    int FailCountForDarkerTutorial = 0;
};

class IActiveMissions {
public:
    virtual ~IActiveMissions() = default;
    // The level's entry, or nothing when the active missions hold none for it.
    virtual std::optional<TutorialMissionCounts> Find(int levelNumber) const = 0;
};

class TutorialMissions {
public:
    static void Set(IActiveMissions* missions);
    static IActiveMissions* Current();
    static std::optional<TutorialMissionCounts> Find(int levelNumber);
    static void Reset() { Set(nullptr); }
};

} // namespace game
