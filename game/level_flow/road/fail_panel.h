#pragma once
// The fail panel: the road's step after a lost level. It holds the game
// mode's ending while it shows why the level was lost, RETRY, and the offers
// that pay with a video; RETRY (or an offer's restart signal) hides it and
// lets the game mode end, and the level loads again (a new attempt).
//
//   {"type": "FailPanel", "fields": {"Delegation": "flow/delegations/GameModeEnding",
//     "ArmedBy": ["flow/signals/GameLose"], "Panel": {"ref": 10}, "ReasonText": {"ref": 12},
//     "RetryButton": {"ref": 14}, "RestartLevelSignal": "ui/fail_panel/RestartLevel",
//     "Reasons": "ui/fail_panel/Reasons", "DefaultReason": "Level failed",
//     "Offers": [{"Holder": {"ref": 20}, "AdPosition": "level_fail_mfzs"}], "OfferGraph": {"ref": 30}}}
//
// Why: the class of the level's first completed fail condition, looked up in
// Reasons ("EC_HitTarget" -> "Something was hit!"), else DefaultReason. An
// offer's holder shows only while the ad front answers that its position has
// an ad ready; without an ad front every offer stays hidden.

#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/event_signal_container.h"
#include "game/level_flow/road/road_step.h"

namespace engine {
class Button;
class GraphOwner;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

class ToggledStringDictionary;

struct FailPanelOffer {
    engine::Ref<engine::SceneObject> Holder;
    std::string AdPosition;

    static void Describe(engine::TypeBuilder<FailPanelOffer>& t);
};

class FailPanel : public RoadStep {
public:
    engine::Ref<engine::SceneObject> Panel;
    engine::Ref<engine::TextLabel> ReasonText;
    engine::Ref<engine::Button> RetryButton;
    engine::Ref<kestrun::EventSignalContainer<>> RestartLevelSignal;
    engine::Ref<ToggledStringDictionary> Reasons;
    std::string DefaultReason = "Level failed";
    std::vector<FailPanelOffer> Offers;
    engine::Ref<engine::GraphOwner> OfferGraph;

    bool IsShowing() const;
    const std::string& Reason() const { return reason_; }
    // RETRY: the panel goes and the level is played again.
    void Retry();

    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<FailPanel>& t);

protected:
    void Run() override;
    void OnAbandoned() override { Hide(); }

private:
    std::string FindReason() const;
    void ShowOffers();
    void Hide();

    std::string reason_;
    engine::Ref<engine::Button> boundRetry_;
    engine::Ref<kestrun::EventSignalContainer<>> boundRestart_;
};

} // namespace game
