#pragma once
// Stored files live only inside the save folder. A name that could reach
// outside it (a separator, "..", an absolute or drive-qualified path, a NUL)
// or that names nothing is refused before any path is built from it.

#include <string_view>

namespace engine::save_detail {

bool IsFileNameInsideFolder(std::string_view name);

} // namespace engine::save_detail
