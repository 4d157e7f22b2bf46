#pragma once
// Registers the pool kit: the poolable marker, the pool manager and the studio's pooled particle (called by RegisterStudioTypes).
//
//   velmor::RegisterPoolTypes();   // once, before content loads

namespace velmor {

void RegisterPoolTypes();

} // namespace velmor
