#pragma once
// The game's physics layer numbers and the masks built from them.
//
//   Physics::Raycast(ray, hit, 100, StaticLayers::ToLayer(SLayer::RopePinLayer));
//
// Layers are fixed scene conventions (content stores the numbers), so they
// are an enumeration of numbers rather than names looked up at run time.

#include <cstdint>

#include "engine/core/types/type_builder.h"

namespace game {

enum class SLayer : int {
    RopePinLayer = 6,
    RopeLayer = 7,
    InteractiveLayer = 8,
    GroundLayer = 9,
    RopeDrawingRaycastLayer = 12,
    RopeLetterLayer = 13,
    ColliderWithGroundLayer = 14,
    MapRopePinLayer = 15,
    ExtraRopePinLayer = 16,
};

class StaticLayers {
public:
    StaticLayers() = delete;

    // The collision categories rope particles collide with: 9 (ground) and 11.
    static constexpr int32_t RopeCollisionFilter = 2560;

    static int ToInt(SLayer layer);
    // The one-layer mask 1 << number.
    static int ToLayer(SLayer layer);
};

void RegisterLayerTypes();

} // namespace game
