#pragma once
// The developer tools (the screenshot and pause tool) stay out of release
// content: their types register only through RegisterDeveloperToolTypes,
// which release set-ups do not call, and a tool placed in a build without
// developer tools removes itself at creation. Developer tools are on in
// builds without NDEBUG and in the editor.

namespace kestrun {

struct DeveloperTools final {
    DeveloperTools() = delete;

    static bool Enabled();
    // Tests and developer set-ups may switch the tools on or off.
    static void SetEnabled(bool enabled);
    static void ResetState();
};

void RegisterDeveloperToolTypes();

} // namespace kestrun
