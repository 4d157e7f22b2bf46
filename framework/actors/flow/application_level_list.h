#pragma once
// What the level-loading states read of the game's level list: how many
// level scenes there are and the scene name at an index. The game's list
// asset implements it; ILevelListConfigCVK (application_flow_keys.h) keys
// a variable holding one.
//
//   const std::string scene = list->GetLevel(index);   // 0 <= index < TotalLevelCount()

#include <string>

namespace kestrun {

class ILevelListConfig {
public:
    virtual ~ILevelListConfig() = default;
    virtual int TotalLevelCount() const = 0;
    // An index out of range is the caller's fault (the loader clamps first).
    virtual std::string GetLevel(int index) const = 0;
};

} // namespace kestrun
