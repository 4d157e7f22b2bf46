/*
 * Fills the engine's type registry for the scene kit in one pass, the enums first and then the
 * components, assets and records, some of which have fields of those enum types.
 */
#include "studio/scene/scene_types.h"

#include "engine/core/types/type_registry.h"
#include "studio/scene/center_pivot.h"
#include "studio/scene/character_rotater.h"
#include "studio/scene/line_of_sight_caster.h"
#include "studio/scene/place_collider_on_vertices.h"
#include "studio/scene/projectile_motion.h"
#include "studio/scene/ragdoll_controller.h"
#include "studio/scene/scene_helpers.h"
#include "studio/scene/singleton_behaviour.h"
#include "studio/scene/template_lightmap_data.h"
#include "studio/scene/ui_invert_mask.h"

namespace velmor {

void RegisterSceneTypes() {
    using engine::RegisterType;
    // The name and value pairs repeat the enum's declaration by hand, so a new or renumbered
    // enumerator has to be entered here as well.
    engine::RegisterEnum<SingletonType>({{"One", 0}, {"Infinite", 1}}, "SingletonType");
    engine::RegisterEnum<CharacterRotater::Type>({{"UseRigidbody", 0}, {"LookAtVector", 1}, {"SetDirection", 2}},
                                                 "CharacterRotater.Type");
    engine::RegisterEnum<AmbientLightType>({{"Color", 0}, {"Gradient", 1}}, "AmbientLightType");
    RegisterType<FPSLimiter>();
    // A string argument gives the registered name explicitly; the calls without one leave the name
    // to RegisterType.
    RegisterType<LineOfSightCaster>("Velmor.Components.LineOfSightCaster");
    RegisterType<UniformScaled>();
    RegisterType<GridObjectPlacer>();
    RegisterType<SetLightingAsset>();
    RegisterType<Emoji>();
    RegisterType<RagdollController>();
    RegisterType<ProjectileMotion>();
    RegisterType<CenterPivot>();
    RegisterType<UIInvertMasker>();
    RegisterType<UIInvertMasked>();
    RegisterType<RendererInfo>("RendererInfo");
    RegisterType<LightInfo>("LightInfo");
    RegisterType<TemplateLightmapData>();
    RegisterType<PlaceColliderOnVertices>();
}

} // namespace velmor
