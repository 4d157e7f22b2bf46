#pragma once
// A state that listens to the consent SDK's ad-consent and analytics-
// consent updates while an actor has it entered. Its handlers do nothing
// yet: they are the place for code that follows a change of consent.

#include "framework/actors/core/state_components/mono_state_component.h"

namespace game {

class GDPRUpdateHandlerState : public kestrun::MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<GDPRUpdateHandlerState>& t) { t.Base<kestrun::MonoStateComponent>(); }

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnAdConsentUpdated() {}
    void OnAnalyticsConsentUpdated() {}
    void Unsubscribe();

    bool subscribed_ = false;
};

} // namespace game
