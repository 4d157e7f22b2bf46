#pragma once
// Analytics per level variation:
//
//   SendExtraGAEventWithVariation  at application prepare, listens to the level's
//                                  start, success and failure; each sends, when the
//                                  device is online, a design event and a
//                                  progression event naming the variation
//   KnotwardenLRDCM                after the remote values load, sets the first
//                                  custom dimension to "LevelVariation_" + variation
//
// With variation 1 at level 7, a win sends the design event
// "SpecialProgressionEvent:Variation_1:outcome_LevelCompleted:level_007" and
// the progression event (complete, "Variation_1_level_007").

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/flow/application_listener.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/core/remote_data_provider.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/variations/variation_services.h"

namespace game {

enum class GALevelProgressionEvents : int { LevelStarted = 0, LevelCompleted = 1, LevelFailed = 2 };

// The level number with at least three digits (7 -> "007").
std::string PaddedLevel(int level);
std::string VariationDesignEventId(int variation, GALevelProgressionEvents outcome, int level);
std::string VariationProgressionText(int variation, int level);

class SendExtraGAEventWithVariation : public kestrun::ZidazizApplicationBehaviour {
public:
    kestrun::VarField<kestrun::intCVK> LevelCountCVK{kestrun::VariableFieldOptions::Global};
    kestrun::VarField<kestrun::intCVK> LevelVariationCVK{kestrun::VariableFieldOptions::Global};
    engine::Ref<kestrun::EventSignalContainer<>> GameModeStartedSignal;
    engine::Ref<kestrun::EventSignalContainer<>> LevelSucceedSignal;
    engine::Ref<kestrun::EventSignalContainer<>> LevelFailedSignal;

    void OnApplicationPrepare(bool wasPrepared) override;

    static void Describe(engine::TypeBuilder<SendExtraGAEventWithVariation>& t);

protected:
    void OnValidDestroy() override;

private:
    void OnStarted() { Send(GALevelProgressionEvents::LevelStarted, ProgressionStatus::Start); }
    void OnSucceed() { Send(GALevelProgressionEvents::LevelCompleted, ProgressionStatus::Complete); }
    void OnFailed() { Send(GALevelProgressionEvents::LevelFailed, ProgressionStatus::Fail); }
    void Send(GALevelProgressionEvents outcome, ProgressionStatus status);
    void Unsubscribe();
};

// The game's remote values.
struct KnotwardenRemoteDataView {
    int LevelVariation = 0;
};

class KnotwardenLRDCM : public engine::Component {
public:
    KnotwardenRemoteDataView view;

    // Reads the view from the remote values, then tags analytics with the variation.
    void OnLoadRemoteData(kestrun::IRemoteDataProvider& provider);

    static void Describe(engine::TypeBuilder<KnotwardenLRDCM>& t);
};

} // namespace game
