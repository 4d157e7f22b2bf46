/*
 * Enters the studio's widget types, the ScreenPosition enum and two UIAnimatable methods callable
 * by name into the engine's registries. RegisterWidgetTypes is the way in: it runs the engine's UI
 * and tween registrations first, then the file-local RegisterWidgets.
 */
#include "studio/widgets/widget_types.h"

#include "engine/core/types/invokable.h"
#include "engine/core/types/type_registry.h"
#include "engine/tween/tween_types.h"
#include "engine/ui/ui_types.h"
#include "studio/widgets/progressor.h"
#include "studio/widgets/simple_joystick.h"
#include "studio/widgets/ui_animatable.h"
#include "studio/widgets/ui_animation.h"
#include "studio/widgets/ui_button.h"
#include "studio/widgets/ui_coin_collect.h"
#include "studio/widgets/ui_page_view.h"
#include "studio/widgets/ui_upgradable.h"
#include "studio/widgets/unlock_vfx.h"

namespace velmor {

namespace {

void RegisterWidgets() {
    using engine::RegisterType;
    // Names and numbers are paired by hand here, so a change to the enumerators of ScreenPosition
    // has to be repeated in this list.
    engine::RegisterEnum<ScreenPosition>({{"Top", 0}, {"Bottom", 1}, {"Left", 2}, {"Right", 3}}, "ScreenPosition");
    RegisterType<UIAnimation>();
    RegisterType<UIMoveAnimation>();
    RegisterType<UIScaleAnimation>();
    RegisterType<UIFadeAnimation>();
    RegisterType<UIAnimator>();
    RegisterType<UIAnimatable>();
    engine::RegisterInvokable<UIAnimatable>("Show", &UIAnimatable::Show);
    engine::RegisterInvokable<UIAnimatable>("Hide", &UIAnimatable::Hide, false);
    RegisterType<UIAnimationState>();
    RegisterType<UIButton>();
    RegisterType<UIPageView>();
    RegisterType<UIUpgradable>();
    RegisterType<ProgressorTarget>();
    RegisterType<AnimatorProgressorTarget>();
    RegisterType<ImageProgressorTarget>();
    RegisterType<TextMeshProgressorTarget>();
    RegisterType<Progressor>();
    RegisterType<SimpleJoystick>();
    RegisterType<UICoinCollect>();
    // The element type of UnlockVFX::Animations, entered just ahead of the component that holds
    // the list.
    RegisterType<UIShaderAnimation>();
    RegisterType<UnlockVFX>();
}

} // namespace

void RegisterWidgetTypes() {
    engine::RegisterUiTypes();
    engine::RegisterTweenTypes();
    RegisterWidgets();
}

} // namespace velmor
