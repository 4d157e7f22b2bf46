#include "studio/extensions/extensions_types.h"

#include "engine/core/types/type_registry.h"
#include "studio/extensions/axis_types.h"
#include "studio/extensions/timer.h"

namespace velmor {

void RegisterExtensionTypes() {
    engine::RegisterEnum<V3AxisCombination>({{"XY", 0}, {"XZ", 1}, {"YZ", 2}, {"XYZ", 3}}, "V3AxisCombination");
    engine::RegisterEnum<MinMaxValueType>({{"Min", 0}, {"Max", 1}}, "MinMaxValueType");
    // Named apart from the framework's timer of the same short name.
    engine::RegisterType<Timer>("Velmor.Timer");
}

} // namespace velmor
