#include "engine/ui/ui_types.h"

#include "engine/core/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

namespace engine {

void RegisterUiTypes() {
    RegisterType<Canvas>();
    RegisterType<Graphic>();
    RegisterType<Image>();
    RegisterType<RawImage>();
    RegisterType<Button>();
    RegisterType<CanvasGroup>();
    RegisterEnum<EventTriggerType>({{"PointerEnter", 0}, {"PointerExit", 1}, {"PointerDown", 2}, {"PointerUp", 3}});
    RegisterType<EventTriggerEntry>();
    RegisterType<EventTrigger>();
}

} // namespace engine
