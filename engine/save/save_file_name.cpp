#include "engine/save/save_file_name.h"

namespace engine::save_detail {

bool IsFileNameInsideFolder(std::string_view name) {
    if (name.empty() || name == ".") return false;
    // ':' covers drive letters ("C:x") and alternate data streams.
    if (name.find_first_of(std::string_view("/\\:\0", 4)) != std::string_view::npos) return false;
    return name.find("..") == std::string_view::npos;
}

} // namespace engine::save_detail
