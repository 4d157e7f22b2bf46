#pragma once
// The loading screen: the road's first screen. It shows from the main
// scene's first frame while the first level loads, its bar running along an
// authored curve, and holds the game mode's prepare step until both the bar
// is full and the level is loaded; then it goes (its object is destroyed).
//
//   {"type": "LoadingPanel", "fields": {"Delegation": "flow/delegations/GameModePrepare",
//     "loadingBar": {"ref": 5}, "loadingFill": {"ref": 7}, "m_LoadingTimeFactor": 1,
//     "m_LoadingCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
//     "_loadProgress": {"Key": "flow/keys/LoadProgress", "Options": "Global",
//                       "BlackboardKey": "flow/boards/Main"}}}
//
// Each frame: endLoad += scaled frame time x m_LoadingTimeFactor, kept at or
// below progress / 0.9, and the bar = m_LoadingCurve(endLoad) in 0..1. The
// level load's progress variable runs to 1 when the level is loaded; it
// stands for progress / 0.9 of a load whose activation is held back (the
// Part's engine reports such a load up to 0.9), so the bar may run ahead of
// time by the factor but never ahead of the load. At its first frame it
// sends "app_loading_show" and takes the channel from the edition SDK; when
// it goes, "app_home_show".
//
// Panel_Loading is the form for a loading view that loads nothing: the same
// two statistics and the channel.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/animation/root_motion_curves.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/road/road_step.h"

namespace engine {
class Image;
class Slider;
} // namespace engine

namespace game {

class LoadingPanel : public RoadStep {
public:
    float EndLoad() const { return endLoad_; }
    float BarValue() const { return value_; }
    // The level is loaded and the bar full: the screen is going.
    bool IsDone() const { return done_; }

    void Start() override;
    void Update() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<LoadingPanel>& t);

protected:
    void Run() override;

private:
    // The load's progress as the Part counts it: 0.9 when the level is loaded.
    float Progress();
    void Advance(float deltaTime);
    void FinishWhenReady();

    engine::Ref<engine::Slider> loadingBar_;
    // A filled image drawn as the bar's fill (the engine's slider draws none).
    engine::Ref<engine::Image> loadingFill_;
    kestrun::KeyedCurve m_LoadingCurve_;
    float m_LoadingTimeFactor_ = 1.0f;
    kestrun::VarField<kestrun::floatCVK> _loadProgress_{kestrun::VariableFieldOptions::CanBeNull};

    float endLoad_ = 0.0f;
    float value_ = 0.0f;
    float factor_ = 1.0f;
    // The curve stays below 1 at the load's end: the loaded level counts as full.
    bool curveFallsShort_ = false;
    bool noProgress_ = false;
    bool started_ = false;
    bool done_ = false;
};

class Panel_Loading : public engine::Component {
public:
    void Start() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<Panel_Loading>& t) { t.Base<engine::Component>(); }

private:
    bool started_ = false;
};

// The loading statistic and the channel, at a loading view's first frame.
void StartLoadingView(const engine::Object* context);
// The home-screen statistic, when a loading view goes (not at quit).
void EndLoadingView();

} // namespace game
