/*
 * Shows the one of a pin's variant objects that matches the active environment colour, so that
 * colour must be set before the call. The variant is looked up first, and nothing on the pin
 * changes unless it exists; ColorName only words the warning.
 */
#include "game/rope/look/pin_color_variant.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"
#include "game/rope/drawing/rope_pin.h"
#include "game/rope/look/colored_environment.h"

namespace game {

namespace {

std::string ColorName(velmor::BasicColor color) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find(typeid(velmor::BasicColor));
    if (info != nullptr)
        for (const auto& value : info->enumValues)
            if (value.value == static_cast<int64_t>(color)) return value.name;
    return std::to_string(static_cast<int>(color));
}

} // namespace

void ShowPinColorVariant(RopePin& pin) {
    const auto& variants = pin.PinColorDictionary;
    const velmor::BasicColor environment = ColoredEnvironment::ActiveEnvironmentColor();
    // WarmYellow keeps the authored variants without a warning.
    if (variants.empty() || environment == velmor::BasicColor::WarmYellow) return;
    const engine::Ref<engine::SceneObject>* chosen = variants.Find(environment);
    if (chosen == nullptr || chosen->get() == nullptr) {
        engine::Debug::LogWarning("Pin " + std::to_string(pin.PinID) + " has no colour variant for " +
                                      ColorName(environment) + "; its variants stay as authored.",
                                  &pin);
        return;
    }
    // All go off before the chosen one comes on, so an object listed under two colours still ends
    // up active.
    for (const auto& entry : variants)
        if (engine::SceneObject* variant = entry.second.get()) variant->SetActive(false);
    chosen->get()->SetActive(true);
    // Keeps scaling on the variant now in view.
    if (pin.DynamicScalePart) pin.ScalePart = chosen->get()->transform();
}

} // namespace game
