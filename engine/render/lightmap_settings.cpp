#include "engine/render/lightmap_settings.h"

namespace engine {

void LightmapSettings::Reset() {
    lightmaps.clear();
    lightmapsMode = LightmapsMode::NonDirectional;
}

} // namespace engine
