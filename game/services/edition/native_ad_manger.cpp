/*
 * Runs the edition's ads, tips and exit panel on top of the SDK's ad manager, which may be absent
 * and is fetched anew for each call. The first front to wake binds its event listeners and
 * registers itself as the level flow's ad service; OnDestroy undoes both. Ad results arrive later
 * through callbacks, which hold a reference to the front and check it before touching its state.
 * The views share state: the native ad view swaps places with the banner on channels other than
 * huawei, and the exit panel takes a push view hold in the menu that closing it gives back.
 */
#include "game/services/edition/native_ad_manger.h"

#include <utility>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/input/input.h"
#include "engine/math/rect.h"
#include "engine/save/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_tweens.h"
#include "game/services/edition/application_exit.h"
#include "game/services/edition/edition_clock.h"
#include "game/services/edition/global_date.h"
#include "game/services/edition/red_envelope_windows.h"
#include "game/services/sdk/sdk_services.h"

namespace game {

namespace {

// Position names as the SDK knows them. Showing and closing must use the same name, or the close
// misses the view that was opened.
constexpr const char* kNativeAd = "load_msg";
constexpr const char* kPushView = "mini_video";
constexpr const char* kBanner = "banner";
constexpr const char* kExitGame = "exit_game";
constexpr const char* kMissingAdManager = "Qz.ADManager.Instance is null";

bool InMenu() { return GlobalDate::gameState == GlobalDate::GameState::MENU; }

} // namespace

// --- waking and lifetime

void NativeAdManger::Awake() {
    // A second front goes with its whole object, as the Part's second copy does.
    if (IsInstantiated() && Instance() != this) {
        engine::Object::Destroy(sceneObject());
        return;
    }
    SingletonMono::Awake();
    // Only the front that became the instance wakes. A duplicate keeps woke_ false, so its
    // OnDestroy leaves the listeners and services of the real front alone.
    if (IsInstantiated() && Instance() == this) Wake();
}

void NativeAdManger::Wake() {
    if (woke_) return;
    woke_ = true;
    DontDestroyOnLoad();
    clickAdTime_ = EditionClock::StartOfToday();
    // The handlers are bound before Listen registers them, so an event raised right after
    // registration finds its action.
    openNativeAd_.onInvoked = kestrun::Action<>(this, &NativeAdManger::OpenNativeAd);
    closeNativeAd_.onInvoked = kestrun::Action<>(this, &NativeAdManger::CloseNativeAd);
    openPushView_.onInvoked = kestrun::Action<>(this, &NativeAdManger::OpenPushView);
    closePushView_.onInvoked = kestrun::Action<>(this, &NativeAdManger::ClosePushView);
    Listen(true);
    ResultServices::SetAds(this);
    VariationServices::SetAds(this);
}

void NativeAdManger::Listen(bool on) {
    for (kestrun::EventSignalListener<>* listener : {&openNativeAd_, &closeNativeAd_, &openPushView_, &closePushView_}) {
        // A listener with no event authored is skipped; the other three still work.
        if (listener->event() == nullptr) continue;
        on ? listener->Register() : listener->Unregister();
    }
}

void NativeAdManger::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (!woke_) return;
    Listen(false);
    // Cleared only while it still points here, so a front registered later keeps its place.
    if (ResultServices::Ads() == this) ResultServices::SetAds(nullptr);
    if (VariationServices::Ads() == this) VariationServices::SetAds(nullptr);
}

// The phone's key-value store writes itself when the app goes to the
// background or quits; the engine's preferences wait for Save().
void NativeAdManger::OnApplicationPause(bool paused) {
    if (paused) engine::Preferences::Save();
}

void NativeAdManger::OnApplicationQuit() { engine::Preferences::Save(); }

IEditionAdManager* NativeAdManger::AdManager(bool logMissing) {
    IEditionAdManager* ads = SdkServices::Edition().Ads();
    if (ads == nullptr && logMissing) engine::Debug::LogError(kMissingAdManager);
    return ads;
}

// Gives whole pixels, with fractions dropped. Without an area the callers still make their SDK
// call, with the empty rectangle.
EditionScreenRect NativeAdManger::AreaOf(const engine::RectTransform* area) const {
    engine::Rect screen;
    if (area == nullptr || !engine::UiGeometry::ScreenRect(*area, screen)) {
        engine::Debug::LogWarning("NativeAdManger " + name() + ": no view area; the view gets an empty rectangle", this);
        return {};
    }
    return {static_cast<int>(screen.x), static_cast<int>(screen.y), static_cast<int>(screen.width),
            static_cast<int>(screen.height)};
}

int NativeAdManger::CurrentLevel() {
    // The variable is looked up until it is found and then kept. Until then each call tries again
    // and answers with the field's default value.
    if (!_intVariable_) _intVariable_ = _intVariableData_.Get(nullptr);
    return _intVariable_ ? _intVariable_->Value() : _intVariableData_.DefaultValue();
}

std::string NativeAdManger::Channel() const { return GlobalDate::channel; }

void NativeAdManger::MarkLevelSucceeded() { GlobalDate::gameState = GlobalDate::GameState::SUCCESS; }

// --- rewarded videos

void NativeAdManger::OpenAd(const std::string& _adpos, std::function<void()> action) {
    const double now = EditionClock::Now();
    const double since = now - clickAdTime_;
    // A clock set back (since < 0) does not lock the videos out until it catches up.
    if (since >= 0.0 && since < 1.0) return;
    // The second restarts for each request let through, even if no video turns out to be ready.
    // Requests at 0 s, 0.4 s and 1.1 s let the first and third through; the refused one does not
    // extend the wait.
    clickAdTime_ = now;
    if (!IsAdReady(_adpos)) {
        PopTip("视频广告未加载完成，请稍后再试！");
        return;
    }
    const engine::Ref<NativeAdManger> self(this);
    // No null test is needed: IsAdReady has just answered true, which it does only with an ad
    // manager present. The reward is called even if the front has gone by then; only the tip needs
    // the front.
    AdManager(false)->ShowAd(_adpos, [self, action = std::move(action)](EditionAdResult result, const EditionAdParams&) {
        if (result == EditionAdResult::Success) {
            if (action) action();
        } else if (result == EditionAdResult::Failed) {
            if (NativeAdManger* front = self.get()) front->PopTip("视频广告未观看完整！");
        }
    });
}

bool NativeAdManger::IsAdReady(const std::string& adPos) {
    IEditionAdManager* ads = AdManager(true);
    const bool ready = ads != nullptr && ads->IsReady(adPos);
    engine::Debug::Log("<color=#21FF16><b>广告曝光:: </b></color>" + adPos + (ready ? "True" : "False"), this);
    // Each true answer sends the statistic, so polling this method each frame would send it each
    // frame. OpenAd and the native ad view pass through here too.
    if (ready) ShowReadryButtonTJ(adPos);
    return ready;
}

// --- interstitials

void NativeAdManger::OpenPlaqueAd(const std::string& adpos, std::function<void()> action, bool isStageControl) {
    const int level = CurrentLevel();
    IEditionAdManager* ads = AdManager(true);
    const bool open = ads != nullptr && ads->IsPositionOpenForLevel(adpos, level);
    engine::Debug::Log("<color=#21FF16><b>打开插屏:: </b></color>" + adpos + "  " + std::to_string(level), this);
    // One met while another is outstanding is skipped and clears the flag, so
    // a lost callback cannot keep every later interstitial away.
    if ((isStageControl && !open) || showPlaqueAd_ || ads == nullptr) {
        showPlaqueAd_ = false;
        if (action) action();
        engine::Debug::Log("当前插屏，不显示", this);
        return;
    }
    showPlaqueAd_ = true;
    const engine::Ref<NativeAdManger> self(this);
    ads->ShowAd(adpos, [self, action = std::move(action)](EditionAdResult result, const EditionAdParams&) {
        if (result == EditionAdResult::Success) engine::Debug::Log("关闭 插屏");
        // The action runs for any result, not just success. It runs before the flag is cleared, so
        // an interstitial requested from inside it counts as met while outstanding and is skipped.
        if (action) action();
        if (NativeAdManger* front = self.get()) front->showPlaqueAd_ = false;
    });
}

// --- banner

void NativeAdManger::OpenBanner() {
    // On huawei a repeated open is dropped while the flag is set; on other channels each open
    // reaches the SDK.
    if (GlobalDate::isOpenBanner && GlobalDate::IsChannel("huawei")) return;
    engine::Debug::Log("OpenBanner", this);
    if (IEditionAdManager* ads = AdManager(false)) ads->ShowAd(kBanner, nullptr);
    GlobalDate::isOpenBanner = true;
}

void NativeAdManger::CloseBanner() {
    if (IEditionAdManager* ads = AdManager(false)) ads->CloseAd(kBanner);
}

// --- native ad view

void NativeAdManger::OpenNativeAd() {
    // The opening runs as a routine, so a disabled front or one on an inactive object ignores the
    // request.
    if (!isActiveAndEnabled()) return;
    StartRoutine(OpenNativeAdDealy(0.0f));
}

void NativeAdManger::OpenNativeAd(float dealy) {
    (void)dealy;
    OpenNativeAd();
}

engine::Routine NativeAdManger::OpenNativeAdDealy(float dealy) {
    (void)dealy;
    co_await engine::WaitForEndOfFrame{};
    if (!IsAdReady(kNativeAd)) co_return;
    AdManager(false)->ShowNativeOrPushWhenLoaded(kNativeAd, AreaOf(ysPlane_.get()));
    // Set once the view is requested, not when it appears: the SDK may still be loading it.
    // Clearing and the temporary hiding below rely on this flag.
    isOpenYs_ = true;
    if (!GlobalDate::IsChannel("huawei")) CloseBanner();
}

void NativeAdManger::CloseNativeAd() {
    if (IEditionAdManager* ads = AdManager(false)) ads->CloseAd(kNativeAd);
    isOpenYs_ = false;
    // Puts back the banner that opening the view closed. It does so even if no view was open, so
    // callers unsure of that use ClearNativeAd.
    if (!GlobalDate::IsChannel("huawei")) OpenBanner();
}

void NativeAdManger::ClearNativeAd() {
    if (!isOpenYs_) return;
    engine::Debug::Log("清理原生", this);
    CloseNativeAd();
}

// Hides the view for a while and leaves isOpenYs_ set, which is how CloseNoYsView knows to show it
// again. CloseNativeAd would clear the flag and bring back the banner.
void NativeAdManger::OpenNoYsView() {
    if (!isOpenYs_) return;
    if (IEditionAdManager* ads = AdManager(false)) ads->CloseAd(kNativeAd);
}

void NativeAdManger::CloseNoYsView() {
    if (!isOpenYs_) return;
    if (IEditionAdManager* ads = AdManager(false)) ads->ShowNative(kNativeAd, AreaOf(ysPlane_.get()));
}

// --- push view

void NativeAdManger::ClosePushView() {
    // Only the first hold closes the view. From 0, two closes in the menu give 1 and then 2, and
    // the second sends nothing to the SDK; the first open then gives 1 and shows nothing, the
    // second gives 0 and shows the view.
    if (closePushPanel_ <= 0) {
        engine::Debug::Log("ClosePushView", this);
        if (IEditionAdManager* ads = AdManager(false)) ads->CloseAd(kPushView);
    }
    // The push view belongs to the main menu: a hold taken elsewhere would
    // never be released (no screen outside the menu shows it again).
    if (InMenu()) ++closePushPanel_;
}

void NativeAdManger::OpenPushView() {
    --closePushPanel_;
    if (closePushPanel_ > 0) return;
    // An open without a hold takes the count to -1; setting it back to 0 keeps the next close from
    // needing an extra hold.
    closePushPanel_ = 0;
    engine::Debug::Log("OpenPushView", this);
    if (IEditionAdManager* ads = AdManager(true)) ads->ShowNativeOrPushWhenLoaded(kPushView, AreaOf(m_push_.get()));
}

// --- tips

void NativeAdManger::PopTip(const std::string& txt_tip) {
    // Only a repeat of the latest text is dropped. A different text shows at once, and the first
    // may then follow again without waiting.
    if (txt_tip == cur_tip_ && engine::Time::time() - cur_time_ < 0.3f) return;
    if (p_tip_.get() == nullptr) {
        engine::Debug::LogWarning("NativeAdManger " + name() + ": no tip template; not shown: " + txt_tip, this);
        return;
    }
    // The label is filled before the template is copied, because ShowTipClone sets no text on the
    // copy itself.
    if (auto* text = tip_txt_.get()) text->text = txt_tip;
    cur_tip_ = txt_tip;
    // Also at once, not only when the rise starts: the same text twice in one
    // frame is one tip.
    cur_time_ = engine::Time::time();
    ShowTipClone(txt_tip);
}

void NativeAdManger::ShowTipClone(const std::string& text) {
    engine::SceneObject* tip = p_tip_.get();
    engine::SceneObject* clone = engine::SceneObject::Instantiate(*tip, tip->transform()->parent());
    clone->SetActive(true);
    auto* rect = dynamic_cast<engine::RectTransform*>(clone->transform());
    auto* image = clone->GetComponent<engine::Image>();
    if (rect == nullptr) {
        engine::Debug::LogWarning("NativeAdManger: the tip template has no rect transform; \"" + text + "\" stays put", this);
        return;
    }
    const engine::Ref<NativeAdManger> self(this);
    const engine::Ref<engine::SceneObject> shown(clone);
    // The tip rises to 150 in 0.5 s and rests until 0.8 s; then it climbs to 350 and fades for
    // another 0.8 s, so the copy is destroyed about 1.6 s after it appears. The references are
    // checked in the callbacks because a scene change can remove the tip or the front in between.
    engine::UiTweens::AnchorPosY(rect, 150.0f, 0.5f).SetUpdate(true).OnStart([self, shown] {
        if (engine::SceneObject* object = shown.get()) object->SetActive(true);
        if (NativeAdManger* front = self.get()) front->cur_time_ = engine::Time::time();
    });
    if (image != nullptr) engine::UiTweens::Fade(image, 0.3f, 0.8f).SetDelay(0.8f).SetUpdate(true);
    engine::UiTweens::AnchorPosY(rect, 350.0f, 0.8f).SetDelay(0.8f).SetUpdate(true).OnComplete([shown] {
        if (engine::SceneObject* object = shown.get()) engine::Object::Destroy(object);
    });
}

// --- back key and exit panel

void NativeAdManger::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

void NativeAdManger::OnBackKey() {
    // The order decides who gets the key: an open red envelope window first, then the SDK's own
    // exit dialog, and the game's panel last.
    if (RedEnvelopeWindows::AnyShowing()) return;
    IEditionPayServices& pay = SdkServices::Edition().Pay();
    if (pay.IsSupportExit()) {
        engine::Debug::Log("---IsSupportExit", this);
        pay.ShowExitDialog();
        return;
    }
    engine::SceneObject* panel = exitPanel_.get();
    if (panel == nullptr) {
        // Without a panel the game could not be resumed from a time scale of 0.
        engine::Debug::LogError("NativeAdManger " + name() + ": no exitPanel; the back key does nothing", this);
        return;
    }
    // A second press while the panel is open must stop here. Going on would save the paused time
    // scale of 0 over the real one and take another push view hold.
    if (panel->activeSelf()) return;
    engine::Debug::Log("---Not SupportExit", this);
    m_timeScale_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    if (InMenu()) ClosePushView();
    panel->SetActive(true);
    // Passing false shows the interstitial whatever the level's switch says; nothing waits for it,
    // so there is no action.
    OpenPlaqueAd(kExitGame, nullptr, false);
    OpenNativeAd();
}

// The phone's system exit would skip the save: the app quits through the
// engine's quit at the end of this frame instead.
void NativeAdManger::OnCloseGame() { ApplicationExit::Request(); }

void NativeAdManger::OnCloseExit() {
    if (InMenu()) OpenPushView();
    if (engine::SceneObject* panel = exitPanel_.get()) panel->SetActive(false);
    // -1 means no saved scale. If the game ran at 1 when the panel opened, 1 is put back and the
    // mark set, so a second call leaves time alone. If it was already at 0, saved and current
    // agree and it stays paused.
    if (m_timeScale_ != -1.0f && m_timeScale_ != engine::Time::timeScale()) {
        engine::Time::SetTimeScale(m_timeScale_);
        m_timeScale_ = -1.0f;
    }
    CloseNativeAd();
}

// --- description

void NativeAdManger::Describe(engine::TypeBuilder<NativeAdManger>& t) {
    using engine::FieldAccess;
    using S = NativeAdManger;
    // The quoted names must stay as the authored scene data spells them, or the panels, areas and
    // events no longer reach their fields.
    t.Base<SingletonMono<NativeAdManger>>()
        .Field<&S::ysPlane_>("ysPlane", FieldAccess::Private)
        .Field<&S::m_push_>("m_push", FieldAccess::Private)
        .Field<&S::exitPanel_>("exitPanel", FieldAccess::Private)
        .Field<&S::p_tip_>("p_tip", FieldAccess::Private)
        .Field<&S::tip_txt_>("tip_txt", FieldAccess::Private)
        .Field<&S::_intVariableData_>("_intVariableData", FieldAccess::Private)
        .Field<&S::openNativeAd_>("openNativeAd", FieldAccess::Private)
        .Field<&S::closeNativeAd_>("closeNativeAd", FieldAccess::Private)
        .Field<&S::openPushView_>("openPushView", FieldAccess::Private)
        .Field<&S::closePushView_>("closePushView", FieldAccess::Private);
}

} // namespace game
