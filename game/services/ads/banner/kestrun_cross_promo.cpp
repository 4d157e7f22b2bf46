/*
 * Turns show and hide calls for the cross-promotion into static events, after moving a marker
 * rectangle to the wanted place. Initialising saves the rectangle's authored pose, subscribes to
 * the simulator variable and makes this object the current CrossPromoView; destroying undoes the
 * subscription and the view. The static entry points find the singleton and record isShowing_,
 * which decides whether a simulator change hides and shows the promotion again.
 */
#include "game/services/ads/banner/kestrun_cross_promo.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/input/screen.h"
#include "engine/math/rect.h"
#include "engine/ui/ui_geometry.h"
#include "framework/foundation/base/reset_hook.h"
#include "game/services/sdk/sdk_services.h"

namespace game {

using View = KestrunCrossPromo;

void View::OnInitializeInjected() {
    InjectionPersistentSingleton::OnInitializeInjected();
    // The events are static and outlive the instance, so a reset hook empties them; adding it once
    // keeps repeated initialising from stacking hooks.
    kestrun::AddResetHookOnce<&View::ResetState>();
    if (engine::RectTransform* rect = crossPromoRect_.get()) {
        // Saved before Place can move the rectangle, as this is the pose it returns to when no
        // simulator is set.
        defaultPos_ = rect->localPosition();
        defaultRot_ = rect->localRotation();
    }
    crossPromoSimulator_.SetOwner(this);
    crossPromoSimulator_.Get(nullptr);
    crossPromoSimulator_.SubscribeVariableValueChanged(
        kestrun::Action<engine::Ref<engine::RectTransform>>(this, &View::OnSimulatorChanged));
    simulatorSubscribed_ = true;
    if (engine::RectTransform* rect = crossPromoRect_.get()) rect->sceneObject()->SetActive(false);
    CrossPromoView::Set(this);
}

void View::OnInstanceDestroyedInjected() {
    InjectionPersistentSingleton::OnInstanceDestroyedInjected();
    if (simulatorSubscribed_)
        crossPromoSimulator_.UnsubscribeVariableValueChanged(
            kestrun::Action<engine::Ref<engine::RectTransform>>(this, &View::OnSimulatorChanged));
    simulatorSubscribed_ = false;
    HideInstance();
    // Clears the shared view only if it is still this one, so a view set later is not lost.
    if (CrossPromoView::Current() == this) CrossPromoView::Set(nullptr);
    engine::Debug::Log("KestrunCrossPromo destroyed: " + sceneObject()->name(), this);
}

void View::ShowCrossPromoStatic() {
    View* view = instance();
    if (view == nullptr) return;
    view->ShowInstance();
    view->isShowing_ = true;
}

void View::HideCrossPromoStatic() {
    View* view = existingInstance();
    if (view == nullptr) return;
    view->HideInstance();
    view->isShowing_ = false;
}

void View::ShowInstance() {
    Place();
    engine::RectTransform* rect = crossPromoRect_.get();
    engine::Rect area;
    // Without a rectangle or a screen area the request still goes on, with zeros, and meets the
    // same consent check.
    if (rect == nullptr || !engine::UiGeometry::ScreenRect(*rect, area)) return ShowCrossPromo(0, 0, 0, 0, 0);
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const float z = rect->localRotation().EulerAngles().z;
    // On a screen 1080 wide, an area starting at 108 and 540 wide gives 10 and 50 percent.
    ShowCrossPromo(100.0f * area.x / width, 100.0f * area.y / height, 100.0f * area.width / width,
                   100.0f * area.height / height, z);
}

// The simulator, when one is set, says where the promotion goes.
void View::Place() {
    engine::RectTransform* rect = crossPromoRect_.get();
    if (rect == nullptr) return;
    // The field may have no variable, so that is checked before its value is read; a missing
    // variable and a null value both lead to the default pose.
    engine::RectTransform* simulator = crossPromoSimulator_.Variable() ? crossPromoSimulator_.Value().get() : nullptr;
    rect->SetLocalPosition(simulator == nullptr ? defaultPos_ : simulator->localPosition());
    rect->SetLocalRotation(simulator == nullptr ? defaultRot_ : simulator->localRotation());
}

void View::ShowCrossPromo(float, float, float, float, float) {
    if (SdkServices::Consent().UserStatus() == ConsentUserStatus::Applies) {
        engine::Debug::LogError("GDPR is active, show cross promo won't continue!", this);
        return;
    }
    events_.show.Invoke();
}

void View::HideInstance() { events_.hide.Invoke(); }

// Uses the instance methods, so isShowing_ stays true while listeners hear hide and then show, and
// Place reads the new simulator from the field itself.
void View::OnSimulatorChanged(engine::Ref<engine::RectTransform>) {
    if (!isShowing_) return;
    HideInstance();
    ShowInstance();
}

void View::Describe(engine::TypeBuilder<View>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::InjectionPersistentSingleton<View>>()
        .Field<&View::crossPromoSimulator_>("_crossPromoSimulator", FieldAccess::Private)
        .Field<&View::crossPromoRect_>("_crossPromoRect", FieldAccess::Private)
        .RuntimeField<&View::defaultPos_>("_defaultPos")
        .RuntimeField<&View::defaultRot_>("_defaultRot")
        .RuntimeField<&View::isShowing_>("_isShowing");
}

} // namespace game
