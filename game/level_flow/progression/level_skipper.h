#pragma once
// Passes over a level that cannot be played: at its request the level
// jump ends the running level and loads the next one of the list.
//
//   skipper->_skipLevelRequest->Raise();   // a broken level asks once its game mode has started
//
// A level raises the request itself (LevelWiring, when nothing could
// decide it), so a broken level costs a logged error, not the game.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/event_signal_container.h"

namespace game {

class DebugLevelLoader;

class LevelSkipper : public engine::Component {
public:
    engine::Ref<kestrun::EventSignalContainer<>> _skipLevelRequest;
    engine::Ref<DebugLevelLoader> _levelLoader;

    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<LevelSkipper>& t);

private:
    void OnSkipLevelRequest();

    engine::Ref<kestrun::EventSignalContainer<>> listened_;
};

} // namespace game
