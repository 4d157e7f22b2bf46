#pragma once
// The app's first step, once the content root is set and before the first
// scene loads: the desktop stand-ins of the outside SDKs (the simulated ads
// among them, answering at once and rewarding) are installed and
// the start-up runner runs the start-up processes of the content
// ("InitializeProcesses"). On the desktop they all finish at once, so the
// first scene finds their flags set.
//
//   Resources::Initialize(root);
//   StartUp();
//   SceneManager::LoadScene(first);

namespace game {

void StartUp();

} // namespace game
