#pragma once
// Resets every process-wide piece of stored-data state (the store's folder
// and cache, the in-memory preferences) between tests. Files stay on disk.

namespace engine {

void ResetSaveState();

} // namespace engine
