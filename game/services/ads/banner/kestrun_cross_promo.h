#pragma once
// The cross-promotion view: a persistent singleton (authored in the main
// scene, or made from its singleton set-up) that places the promotion
// where its rectangle (or the simulator rectangle, when one is set) lies
// and shows it through the static onShow and onHide events, which the
// cross-promotion SDK's side hears. Once the application is injected it
// is the cross-promotion operator's view (CrossPromoView).
//
//   KestrunCrossPromo::onShow() += kestrun::Action<>(this, &Sdk::Show);
//
// While the publisher's consent rules apply to the player, showing logs
// "GDPR is active, show cross promo won't continue!" and raises nothing.

#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/services/injection_persistent_singleton.h"
#include "framework/variables/key_families/engine_keys.h"
#include "game/services/ads/operators/cross_promo_view.h"

namespace game {

class KestrunCrossPromo final : public kestrun::InjectionPersistentSingleton<KestrunCrossPromo>, public ICrossPromoView {
public:
    static kestrun::MulticastAction<>& onShow() { return events_.show; }
    static kestrun::MulticastAction<>& onHide() { return events_.hide; }

    static void ShowCrossPromoStatic();
    static void HideCrossPromoStatic();
    static void ResetState() { events_ = {}; }

    // The display step: the rectangle as percentages of the screen.
    void ShowCrossPromo(float xPercentage, float yPercentage, float widthPercentage, float heightPercentage,
                        float rotation);
    bool IsShowing() const { return isShowing_; }

    // --- the operator's view
    void CreateIfNotExists() override {}
    void Show() override { ShowCrossPromoStatic(); }
    void Hide() override { HideCrossPromoStatic(); }

    void SetRectangle(engine::RectTransform* rectangle) { crossPromoRect_ = rectangle; }
    kestrun::VarField<kestrun::RectTransformCVK>& Simulator() { return crossPromoSimulator_; }

    static void Describe(engine::TypeBuilder<KestrunCrossPromo>& t);

protected:
    void OnInitializeInjected() override;
    void OnInstanceDestroyedInjected() override;

private:
    struct Events {
        kestrun::MulticastAction<> show, hide;
    };

    void ShowInstance();
    void HideInstance();
    void Place();
    void OnSimulatorChanged(engine::Ref<engine::RectTransform> simulator);

    kestrun::VarField<kestrun::RectTransformCVK> crossPromoSimulator_{kestrun::VariableFieldOptions::CanBeNull};
    engine::Ref<engine::RectTransform> crossPromoRect_;
    engine::Vector3 defaultPos_ = engine::Vector3::Zero();
    engine::Quaternion defaultRot_ = engine::Quaternion::Identity();
    bool isShowing_ = false;
    bool simulatorSubscribed_ = false;

    static inline Events events_;
};

} // namespace game
