#pragma once
// Tells listeners when the pointer enters or leaves this UI element:
//
//   behaviour->onPointerEnter += kestrun::Action<engine::PointerEventData>(this, &Console::Arm);
//   behaviour->onPointerExit -= kestrun::Action<engine::PointerEventData>(this, &Console::Arm);
//
// The engine's UI sends the notifications; with no listener nothing runs.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_handlers.h"
#include "framework/foundation/events/multicast_action.h"

namespace game {

class PointerEnterExitBehaviour final : public engine::Component,
                                        public engine::IPointerEnterHandler,
                                        public engine::IPointerExitHandler {
public:
    kestrun::MulticastAction<engine::PointerEventData> onPointerEnter;
    kestrun::MulticastAction<engine::PointerEventData> onPointerExit;

    void OnPointerEnter(const engine::PointerEventData& eventData) override;
    void OnPointerExit(const engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<PointerEnterExitBehaviour>& t) { t.Base<engine::Component>(); }
};

} // namespace game
