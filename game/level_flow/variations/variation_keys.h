#pragma once
// Key classes of the level variations, one line each; made and registered
// in variation_keys.cpp only.
//
//   MissionDictionaryDataCVK  the active mission dictionary
//   StoreDataCVK              a store or map data object the variation swaps
//                             (unlock levels, vehicle list, map icons, the
//                             representation keeper)

#include "engine/core/objects/object.h"
#include "framework/variables/keys/key_class_macros.h"
#include "studio/data/missions.h"

#define GAME_VARIATION_KEYS(X)                                                   \
    X(MissionDictionaryDataCVK, PLAIN, engine::Ref<velmor::MissionDictionaryData>) \
    X(StoreDataCVK, PLAIN, engine::Ref<engine::Object>)

namespace kestrun {
GAME_VARIATION_KEYS(KESTRUN_EXTERN_KEY_VALUE)
} // namespace kestrun

namespace game {

GAME_VARIATION_KEYS(KESTRUN_DECLARE_ANCHORED_KEY)

void RegisterVariationKeys();

} // namespace game
