#include "engine/render/light.h"

#include "engine/render/scene_walk.h"

namespace engine {

Light* Light::main() {
    Light* found = nullptr;
    ForEachActiveComponent<Light>([&found](Light& light) {
        if (found == nullptr) found = &light;
    });
    return found;
}

} // namespace engine
