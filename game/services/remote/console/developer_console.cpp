/*
 * Holds two process-wide static lists, one of single options and one of containers, appended to in
 * call order with no check for duplicates. The adding calls also register the engine reset hook,
 * so the lists need no set-up call of their own.
 */
#include "game/services/remote/console/developer_console.h"

#include <algorithm>

#include "framework/foundation/base/reset_hook.h"

namespace game {

void DeveloperConsole::AddOption(std::shared_ptr<kestrun::ConsoleOptionDefinition> option) {
    kestrun::AddResetHookOnce<&DeveloperConsole::ResetState>();
    if (option) options_.push_back(std::move(option));
}

void DeveloperConsole::AddOptionContainer(std::shared_ptr<IConsoleOptionContainer> container) {
    kestrun::AddResetHookOnce<&DeveloperConsole::ResetState>();
    if (container) containers_.push_back(std::move(container));
}

void DeveloperConsole::RemoveOptionContainer(const IConsoleOptionContainer* container) {
    std::erase_if(containers_, [container](const auto& held) { return held.get() == container; });
}

// Searches from the back, so after a second load publishes the same name again the newer option is
// found. The pointer is borrowed: the list's shared ownership keeps it valid, and ResetState can
// end that.
kestrun::ConsoleOptionDefinition* DeveloperConsole::FindOption(const std::string& name) {
    auto found = std::find_if(options_.rbegin(), options_.rend(), [&](const auto& option) { return option->Name == name; });
    return found == options_.rend() ? nullptr : found->get();
}

void DeveloperConsole::ResetState() {
    options_.clear();
    containers_.clear();
}

} // namespace game
