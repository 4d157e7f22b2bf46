/*
 * Announces the toolbox's types to the engine's run-time type system. RegisterToolboxTypes is the
 * sole entry point: it runs the engine's render, UI, audio and physics registrations, then the
 * five local groups, which are hidden in an unnamed namespace. A new type needs its header
 * included here and a line in one of the groups.
 */
#include "framework/foundation/scene/toolbox_types.h"

#include "engine/core/types/type_registry.h"
#include "engine/audio/audio_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"
#include "framework/foundation/scene/analytic_event_format.h"
#include "framework/foundation/scene/analytic_event_handler.h"
#include "framework/foundation/scene/animation_event_key.h"
#include "framework/foundation/scene/animation_event_window.h"
#include "framework/foundation/scene/camera_height_bound_handler.h"
#include "framework/foundation/scene/clockwise_rotation_clamp_component.h"
#include "framework/foundation/editor/comment.h"
#include "framework/foundation/scene/component_installer.h"
#include "framework/foundation/editor/description_note.h"
#include "framework/foundation/input/directional_input.h"
#include "framework/foundation/input/drag_input.h"
#include "framework/foundation/editor/editor_object_container.h"
#include "framework/foundation/scene/ik_behaviour.h"
#include "framework/foundation/input/input_generator.h"
#include "framework/foundation/input/input_key.h"
#include "framework/foundation/input/joystick_data.h"
#include "framework/foundation/input/mobile_joystick.h"
#include "framework/foundation/input/mobile_joystick_area.h"
#include "framework/foundation/input/mobile_joystick_displayer.h"
#include "framework/foundation/scene/scene_dependency.h"
#include "framework/foundation/scene/scene_dependency_handler.h"
#include "framework/foundation/scene/rotate.h"
#include "framework/foundation/scene/scene_registry.h"
#include "framework/foundation/scene/set_active_at_awake.h"
#include "framework/foundation/scene/skinned_mesh_binder.h"
#include "framework/foundation/scene/snapshot_taker.h"
#include "framework/foundation/input/swipe_input.h"
#include "framework/foundation/editor/template_automatable.h"
#include "framework/foundation/input/touchable_place.h"
#include "framework/foundation/scene/transform_follower.h"

namespace kestrun {

namespace {

// The two nested types of EditorObjectContainer are given explicit short names and are registered
// ahead of the container itself.
void RegisterEditorSupportTypes() {
    using engine::RegisterType;
    RegisterType<Comment>();
    RegisterType<DescriptionNote>();
    RegisterType<EditorObjectContainer::Entry>("Entry");
    RegisterType<EditorObjectContainer::ListEntry>("ListEntry");
    RegisterType<EditorObjectContainer>();
    RegisterType<TemplateAutomatable>();
    RegisterType<ListAutomatable>();
}

// SceneDependency and SceneDependencyList come ahead of SceneDependencyHandler; keep a new helper
// type in front of the type that uses it, as the other groups do.
void RegisterSceneTypes() {
    using engine::RegisterType;
    RegisterType<SceneRegistry>();
    RegisterType<SceneDependency>();
    RegisterType<SceneDependencyList>();
    RegisterType<SceneDependencyHandler>();
    RegisterType<ComponentInstaller>();
}

void RegisterAnimationTypes() {
    using engine::RegisterType;
    RegisterType<AnimationEventKey>();
    RegisterType<AnimationEventWindow>();
}

void RegisterInputTypes() {
    using engine::RegisterType;
    // Names and numbers are written out by hand rather than taken from the enumerators, so a
    // change to MobileJoystick::State must be repeated here: Idle, for one, is known as 2.
    engine::RegisterEnum<MobileJoystick::State>({{"Tracking", 0}, {"Deadzoning", 1}, {"Idle", 2}}, "State");
    RegisterType<InputKey>();
    RegisterType<InputGenerator>();
    RegisterType<DirectionalInput>();
    RegisterType<JoystickData>();
    RegisterType<MobileJoystick>();
    RegisterType<MobileJoystickArea>();
    RegisterType<MobileJoystickDisplayer>();
    RegisterType<SwipeInput>();
    RegisterType<DragInput>();
    RegisterType<TouchablePlace>();
}

// These include components such as SnapshotTaker and TransformFollower, whose static Describe
// lists their base and fields. Registration matters beyond scene loading:
// LazyCloner::CopyEngineObject refuses an object whose run-time type the TypeRegistry does not
// find.
void RegisterSceneHelperTypes() {
    using engine::RegisterType;
    RegisterType<CameraHeightBoundHandler>();
    RegisterType<ClockwiseRotationClampComponent>();
    RegisterType<TransformFollower>();
    RegisterType<Rotate>();
    RegisterType<SetActiveAtAwake>();
    RegisterType<SnapshotTaker>();
    RegisterType<SkinnedMeshBinder>();
    RegisterType<IKBehaviour>();
    RegisterType<AnalyticEventFormat>();
    RegisterType<AnalyticEventHandler>();
}

} // namespace

// The groups are called one after another with no guard against a second call, so start-up code
// should call this once, before anything looks these types up.
void RegisterToolboxTypes() {
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    engine::RegisterAudioTypes();
    engine::RegisterPhysicsTypes();
    RegisterSceneHelperTypes();
    RegisterInputTypes();
    RegisterAnimationTypes();
    RegisterEditorSupportTypes();
    RegisterSceneTypes();
}

} // namespace kestrun
