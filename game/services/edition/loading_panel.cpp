/*
 * Drives the loading screens and the two statistics that bracket them. At its start a view sends
 * the loading statistic and stores the channel; when it is destroyed it sends the home statistic.
 * LoadingPanel also moves a bar each frame, limited by the level load's progress, and finishes its
 * road step once the step is running, the bar is full and the level is loaded. Finishing destroys
 * the panel's object, which leads to the closing statistic through OnDestroy.
 */
#include "game/services/edition/loading_panel.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/services/edition/global_date.h"
#include "game/services/edition/native_ad_manger.h"
#include "game/services/sdk/sdk_services.h"

namespace game {

// Instance() may create the front here, unlike in EndLoadingView. The channel has to be set before
// the front's banner and native ad calls, which compare it with "huawei".
void StartLoadingView(const engine::Object* context) {
    NativeAdManger::Instance()->ShowLoadingTj();
    GlobalDate::channel = SdkServices::Edition().Core().GetChannel();
    engine::Debug::Log("渠道：" + GlobalDate::channel, context);
}

void EndLoadingView() {
    // The front may already be gone: a new one is not made for the statistic.
    if (NativeAdManger::IsInstantiated()) NativeAdManger::Instance()->ShowgameMenu();
}

// --- LoadingPanel

void LoadingPanel::Start() {
    started_ = true;
    StartLoadingView(this);
    if (_loadProgress_.Get(nullptr) == nullptr) {
        noProgress_ = true;
        engine::Debug::LogError("LoadingPanel " + name() + ": no _loadProgress variable; the load counts as done", this);
    }
    factor_ = m_LoadingTimeFactor_;
    if (factor_ <= 0.0f) {
        engine::Debug::LogError("LoadingPanel " + name() + ": m_LoadingTimeFactor " + std::to_string(factor_) +
                                    " never moves the bar; using 1",
                                this);
        factor_ = 1.0f;
    }
    // The running time stops at 1 with the load (progress / 0.9), so a curve
    // below 1 there would hold the road for ever.
    if (m_LoadingCurve_.Evaluate(1.0f) < 1.0f) {
        curveFallsShort_ = true;
        engine::Debug::LogError("LoadingPanel " + name() +
                                    ": m_LoadingCurve stays below 1 at running time 1; the bar counts as full when "
                                    "the level is loaded",
                                this);
    }
    // A zero step moves no time but draws the curve's starting value, so the bar does not show its
    // authored state until the first Update.
    Advance(0.0f);
}

float LoadingPanel::Progress() {
    if (noProgress_) return 0.9f;
    const float loaded = std::clamp(_loadProgress_.Value(), 0.0f, 1.0f);
    // Progress is scaled and later divided by the same 0.9f, so a finished load gives exactly 1
    // and passes the comparison in FinishWhenReady.
    return 0.9f * loaded;
}

void LoadingPanel::Advance(float deltaTime) {
    const float progress = Progress();
    // With factor 2, a frame of 0.1 s, endLoad_ at 0.4 and the variable at 0.5, time alone would
    // give 0.6, but progress 0.45 / 0.9 holds it at 0.5.
    endLoad_ = std::min(endLoad_ + deltaTime * factor_, progress / 0.9f);
    value_ = std::clamp(m_LoadingCurve_.Evaluate(endLoad_), 0.0f, 1.0f);
    if (curveFallsShort_ && endLoad_ >= 1.0f) value_ = 1.0f;
    if (auto* bar = loadingBar_.get()) bar->SetValue(value_);
    if (auto* fill = loadingFill_.get()) fill->SetFillAmount(value_);
}

void LoadingPanel::Update() {
    if (done_) return;
    Advance(engine::Time::deltaTime());
    FinishWhenReady();
}

// The bar may have filled before the step began; checking here lets such a step finish at once
// instead of waiting for the next Update.
void LoadingPanel::Run() { FinishWhenReady(); }

void LoadingPanel::FinishWhenReady() {
    if (done_ || !IsRunning() || value_ < 1.0f || Progress() < 0.9f) return;
    // Set before Finish, so a call that comes back here from the finishing step returns at the
    // first test and cannot finish twice.
    done_ = true;
    Finish();
    engine::Object::Destroy(sceneObject());
}

void LoadingPanel::OnDestroy(bool applicationQuitting) {
    RoadStep::OnDestroy(applicationQuitting);
    // A panel destroyed before its Start sent no loading statistic, so it sends no home statistic
    // either.
    if (started_ && !applicationQuitting) EndLoadingView();
}

void LoadingPanel::Describe(engine::TypeBuilder<LoadingPanel>& t) {
    using engine::FieldAccess;
    using S = LoadingPanel;
    // The quoted names are the keys used in the authored scene data; renaming one cuts existing
    // scenes off from that field.
    t.Base<RoadStep>()
        .Field<&S::loadingBar_>("loadingBar", FieldAccess::Private)
        .Field<&S::loadingFill_>("loadingFill", FieldAccess::Private)
        .Field<&S::m_LoadingCurve_>("m_LoadingCurve", FieldAccess::Private)
        .Field<&S::m_LoadingTimeFactor_>("m_LoadingTimeFactor", FieldAccess::Private)
        .Field<&S::_loadProgress_>("_loadProgress", FieldAccess::Private);
}

// --- Panel_Loading

void Panel_Loading::Start() {
    started_ = true;
    StartLoadingView(this);
}

void Panel_Loading::OnDestroy(bool applicationQuitting) {
    if (started_ && !applicationQuitting) EndLoadingView();
}

} // namespace game
