#pragma once
// Writes every persisting global blackboard to its save file whenever one of
// its events is raised: the road's save at each level's end. A blackboard
// persists when its component saves on quit and pause
// (_handleSavesOnAppQuitAndPause), so the progression and the player
// inventory are saved by the same rule, at quit and pause by the
// blackboards themselves and here in between.
//
//   {"type": "ProgressSaver", "fields": {"SaveOn": ["flow/events/GameModeEnd"]}}

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/event_signal_container.h"

namespace game {

// Saves each registered global blackboard that saves itself on quit; the
// number saved.
int SavePersistingBlackboards();

class ProgressSaver : public engine::Component {
public:
    std::vector<engine::Ref<kestrun::EventSignalContainer<>>> SaveOn;

    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<ProgressSaver>& t);

private:
    void Save() { SavePersistingBlackboards(); }

    std::vector<engine::Ref<kestrun::EventSignalContainer<>>> listened_;
};

} // namespace game
