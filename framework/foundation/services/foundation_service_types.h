#pragma once
// Registration of the foundation's service types that content can name:
// keys and tags, pointers, timers, the update loop and the singleton
// set-up assets.

namespace kestrun {

void RegisterFoundationServiceTypes();

} // namespace kestrun
