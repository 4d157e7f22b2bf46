/*
 * Calls the registration function of each engine library in one fixed order, core first and
 * navigation last, so that a whole program needs a single call.
 */
#include "engine/registration/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/cameras/camera_types.h"
#include "engine/core/core_types.h"
#include "engine/graph/graph_types.h"
#include "engine/haptics/haptics_types.h"
#include "engine/navigation/navigation_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/rope/rope_types.h"
#include "engine/spline/spline.h"
#include "engine/tween/tween_types.h"
#include "engine/ui/ui_types.h"

namespace engine {

// There is no guard against a second call, which would run the whole list again. A new library
// belongs after the ones it builds on.
void RegisterEngineTypes() {
    // Bottom to top, as the libraries link.
    RegisterCoreTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
    RegisterPhysicsTypes();
    RegisterRopeTypes();
    RegisterAudioTypes();
    RegisterAnimationTypes();
    RegisterGraphTypes();
    RegisterTweenTypes();
    RegisterHapticsTypes();
    RegisterCameraTypes();
    RegisterSplineTypes();
    RegisterNavigationTypes();
}

} // namespace engine
