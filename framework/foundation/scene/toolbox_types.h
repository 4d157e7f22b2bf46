#pragma once
// Run-time type registrations of the foundation's toolbox: editor support,
// the scene registry and dependencies, animation event windows, input
// generators, scene helpers and the analytics front. The developer tools
// register apart (developer_tools.h), so release content cannot name them.

namespace kestrun {

void RegisterToolboxTypes();

} // namespace kestrun
