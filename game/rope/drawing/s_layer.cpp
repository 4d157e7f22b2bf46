/*
 * Turns the layer enumeration into plain numbers and bit masks, and registers its names and values
 * as an engine enum.
 */
#include "game/rope/drawing/s_layer.h"

#include "engine/core/types/type_registry.h"

namespace game {

int StaticLayers::ToInt(SLayer layer) { return static_cast<int>(layer); }

// RopePinLayer is 6, so its mask is 1 << 6 = 64; masks of several layers can be joined with a
// bitwise or.
int StaticLayers::ToLayer(SLayer layer) { return 1 << ToInt(layer); }

void RegisterLayerTypes() {
    // These pairs repeat the enumeration in the header by hand, so a new or renumbered layer has
    // to be changed in both places.
    engine::RegisterEnum<SLayer>({{"RopePinLayer", 6},
                                  {"RopeLayer", 7},
                                  {"InteractiveLayer", 8},
                                  {"GroundLayer", 9},
                                  {"RopeDrawingRaycastLayer", 12},
                                  {"RopeLetterLayer", 13},
                                  {"ColliderWithGroundLayer", 14},
                                  {"MapRopePinLayer", 15},
                                  {"ExtraRopePinLayer", 16}},
                                 "SLayer");
}

} // namespace game
