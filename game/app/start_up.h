#pragma once
// The app's first step, once the content root and the save folder are set
// and before the first scene loads: the desktop stand-ins of the outside
// SDKs (the simulated ads among them, answering at once and rewarding) are
// installed, the analytics stand-ins recording every event sent into
// "analytics.jsonl" of the save folder, and the desktop's remote values (a
// JSON file: "remote.json" of the content root when it is there, or the
// file the run names); then the start-up runner runs the start-up processes
// of the content ("InitializeProcesses"). On the desktop they all finish at
// once, so the first scene finds their flags set.
//
//   Resources::Initialize(root);
//   StartUp({.remoteFile = "my-remote.json"});
//   SceneManager::LoadScene(first);

#include <string>

namespace game {

struct StartUpOptions {
    // Empty: the content root's "remote.json", when there is one.
    std::string remoteFile;
};

// The content root's file of remote values.
inline constexpr const char* kDefaultRemoteFile = "remote.json";

void StartUp(const StartUpOptions& options = {});

} // namespace game
