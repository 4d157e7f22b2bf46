#pragma once
// Where the player's progress is kept, by the desktop's convention:
//
//   --save-dir DIR                 DIR
//   $XDG_DATA_HOME set (absolute)  $XDG_DATA_HOME/rope_game
//   otherwise                      $HOME/.local/share/rope_game
//
// The folder holds one "<blackboard>.save" file per persisting blackboard
// (Progression.save, Player.save); a damaged one is kept beside as
// "<file>.corrupt" when the game next saves.

#include <filesystem>
#include <functional>
#include <string>

namespace game {

inline constexpr const char* kGameFolderName = "rope_game";

// `environment` reads a variable (null when unset); empty when neither
// variable gives a folder.
std::filesystem::path SaveFolder(const std::string& saveDir,
                                 const std::function<const char*(const char*)>& environment);

// Removes the folder's save files ("*.save"), leaving anything else; the
// number removed. A file that cannot be removed is logged.
int ResetProgress(const std::filesystem::path& folder);

} // namespace game
