#include "engine/ui/ui_types.h"

#include "engine/core/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

namespace engine {

void RegisterUiTypes() {
    RegisterType<Canvas>();
    RegisterType<Graphic>();
    RegisterType<Image>();
    RegisterType<RawImage>();
}

} // namespace engine
