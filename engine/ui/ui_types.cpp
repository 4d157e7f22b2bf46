/*
 * Registers the UI types with the type registry through one function, called for its effect on the
 * registry alone.
 */
#include "engine/ui/ui_types.h"

#include "engine/core/types/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "engine/ui/text_label_3d.h"
#include "engine/ui/toggle.h"

namespace engine {

// Graphic comes before Image, RawImage and TextLabel, and Selectable before Toggle and Slider, so
// these bases are registered ahead of the types that name them in Describe; keep that order when
// adding a type.
void RegisterUiTypes() {
    RegisterType<Canvas>();
    RegisterType<GraphicRaycaster>();
    RegisterType<EventSystem>();
    RegisterType<Graphic>();
    RegisterType<Image>();
    RegisterType<RawImage>();
    RegisterType<Font>();
    RegisterType<TextLabel>();
    RegisterType<TextLabel3D>();
    RegisterType<Selectable>();
    RegisterType<Button>();
    RegisterType<Toggle>();
    RegisterType<Slider>();
    RegisterType<CanvasGroup>();
    // The names and numbers are spelled out by hand, so PointerDown is registered as 2 whatever
    // its place in the list.
    RegisterEnum<EventTriggerType>({{"PointerEnter", 0}, {"PointerExit", 1}, {"PointerDown", 2}, {"PointerUp", 3}});
    RegisterType<EventTriggerEntry>();
    RegisterType<EventTrigger>();
}

} // namespace engine
