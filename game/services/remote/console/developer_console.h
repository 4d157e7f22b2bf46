#pragma once
// The developer console, as the remote path publishes to it: single options
// (a key's option for one of its variables) and option containers (an
// object whose options show together, such as the five ad settings). The
// console's window is not built; this is its registry, in registration
// order, which tests (and a window, later) read and edit:
//
//   DeveloperConsole::AddOption(key->CreateDebugOption(variable));
//   DeveloperConsole::FindOption("LevelVariation")->SetBoxed(engine::Boxed::Of(2));
//
// The engine's reset empties it.

#include <memory>
#include <string>
#include <vector>

#include "framework/variables/core/console_option.h"

namespace game {

class IConsoleOptionContainer {
public:
    virtual ~IConsoleOptionContainer() = default;
    virtual std::string ContainerName() const = 0;
    // The container's options, made anew on every call.
    virtual std::vector<std::shared_ptr<kestrun::ConsoleOptionDefinition>> Options() = 0;
};

class DeveloperConsole {
public:
    DeveloperConsole() = delete;

    // A null option or container is ignored.
    static void AddOption(std::shared_ptr<kestrun::ConsoleOptionDefinition> option);
    static void AddOptionContainer(std::shared_ptr<IConsoleOptionContainer> container);
    static void RemoveOptionContainer(const IConsoleOptionContainer* container);

    static const std::vector<std::shared_ptr<kestrun::ConsoleOptionDefinition>>& Options() { return options_; }
    static const std::vector<std::shared_ptr<IConsoleOptionContainer>>& Containers() { return containers_; }
    // The last single option of that name; none when there is none.
    static kestrun::ConsoleOptionDefinition* FindOption(const std::string& name);

    static void ResetState();

private:
    static inline std::vector<std::shared_ptr<kestrun::ConsoleOptionDefinition>> options_;
    static inline std::vector<std::shared_ptr<IConsoleOptionContainer>> containers_;
};

} // namespace game
