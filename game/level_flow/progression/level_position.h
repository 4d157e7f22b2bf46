#pragma once
// Where the progression variables stand for a player on progression index
// `index` (0 the first level; it grows past the list) of a list of
// `listCount` levels: the list repeats from its start, as the default
// level increment has it.
//
//   LevelPosition at = LevelPositionAt(17, 17);   // {0, 17, 18}: the list's first scene, level 18

namespace game {

struct LevelPosition {
    int loadedIndex = 0;
    int currentIndex = 0;
    int levelCount = 1;
};

inline LevelPosition LevelPositionAt(int index, int listCount) {
    return {listCount > 0 ? index % listCount : index, index, index + 1};
}

} // namespace game
