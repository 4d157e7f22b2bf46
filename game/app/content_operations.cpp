/*
 * Binds method names written in content to C++ member functions; the strings must stay as authored
 * calls spell them.
 */
#include "game/app/content_operations.h"

#include "engine/core/boxed.h"
#include "engine/core/invokable.h"
#include "framework/foundation/events/event_signal_container.h"
#include "studio/events/game_event.h"
#include "studio/widgets/ui_animatable.h"

namespace game {

void RegisterContentOperations() {
    using engine::RegisterInvokable;
    RegisterInvokable<velmor::GameEvent>("Raise", &velmor::GameEvent::Raise, engine::Boxed{});
    RegisterInvokable<velmor::UIAnimatable>("Show", &velmor::UIAnimatable::Show);
    RegisterInvokable<velmor::UIAnimatable>("Hide", &velmor::UIAnimatable::Hide, false);
    // "Raise" is registered for two target types; this one covers only the signal container
    // without a payload.
    RegisterInvokable<kestrun::EventSignalContainer<>>("Raise", &kestrun::EventSignalContainer<>::Raise);
}

} // namespace game
