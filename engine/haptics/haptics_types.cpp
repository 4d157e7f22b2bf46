/*
 * Registers HapticType by pairing ten preset names with the numbers 0 to 9. The pairs are written
 * out by hand, so they have to be kept in step with the enum itself.
 */
#include "engine/haptics/haptics_types.h"

#include "engine/core/types/type_registry.h"
#include "engine/haptics/haptics.h"

namespace engine {

void RegisterHapticsTypes() {
    RegisterEnum<HapticType>({{"Selection", 0},
                              {"Success", 1},
                              {"Warning", 2},
                              {"Failure", 3},
                              {"LightImpact", 4},
                              {"MediumImpact", 5},
                              {"HeavyImpact", 6},
                              {"RigidImpact", 7},
                              {"SoftImpact", 8},
                              {"None", 9}});
}

} // namespace engine
