#pragma once
// Maps game events to authored responses. Registered with each of its
// events exactly while it is enabled; a raise runs the response of every
// pair whose event is the raised one.

#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "studio/events/game_event.h"

namespace velmor {

struct GameEventSt {
    engine::Ref<GameEvent> Event;
    ObjectEvent Response;

    static void Describe(engine::TypeBuilder<GameEventSt>& t);
};

class GameEventListener : public engine::Component {
public:
    std::vector<GameEventSt> gameEvents;

    void OnEventRaised(GameEvent* raised, const engine::Boxed& payload);

    static void Describe(engine::TypeBuilder<GameEventListener>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace velmor
