#pragma once
// The edition's one front to the edition publisher's SDK for ads and
// statistics: rewarded videos by position (a 1 s wall-clock debounce, the
// reward only for a video watched to its end), interstitials (skipped when
// switched off for the level or while one is outstanding), the banner, the
// native ad view and the push view (a hold count), short rising notices
// ("tips"), the phone's back key with its exit panel, and the edition's
// statistics (level enter, finish and fail once per level, guarded by
// stored counters). One instance lives for the whole run, authored in the
// main scene and reached through the game's lazy singleton:
//
//   NativeAdManger::Instance()->OpenAd("skin_mfzs", [] { GrantSkin(); });
//   NativeAdManger::Instance()->PopTip("金币不足！");
//
//   {"type": "NativeAdManger", "fields": {"ysPlane": {"ref": 3}, "m_push": {"ref": 5},
//     "exitPanel": {"ref": 7}, "p_tip": {"ref": 20}, "tip_txt": {"ref": 23},
//     "_intVariableData": {"Key": "flow/keys/CurrentLevelCount", "Options": "Global",
//                          "BlackboardKey": "flow/boards/Progression"},
//     "openNativeAd": {"_event": "edition/events/OpenNativeAd"}, ...}}
//
// It is the level flow's ad front (ResultServices, VariationServices) while
// it lives. A front made lazily (none authored) has no panel, tip template or
// view areas: those calls log and do nothing.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/loop/routine.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector2.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_listener.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/glue/singleton_mono.h"
#include "game/level_flow/results/result_services.h"
#include "game/level_flow/variations/variation_services.h"
#include "game/services/sdk/edition_sdk.h"

namespace engine {
class RectTransform;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

class NativeAdManger : public SingletonMono<NativeAdManger>, public IResultAds, public IVariationAds {
public:
    // --- ads
    // A rewarded video; action runs once, only when it was watched to its end.
    void OpenAd(const std::string& _adpos, std::function<void()> action) override;
    // A true answer also sends "ad_video_ready".
    bool IsAdReady(const std::string& adPos) override;
    // An interstitial; action runs when it closes or when it is skipped.
    void OpenPlaqueAd(const std::string& adpos, std::function<void()> action, bool isStageControl) override;
    void OpenBanner() override;
    void CloseBanner();
    // The native ad view opens at the end of this frame.
    void OpenNativeAd() override;
    void OpenNativeAd(float dealy);
    engine::Routine OpenNativeAdDealy(float dealy);
    void CloseNativeAd() override;
    void ClearNativeAd();
    void OpenNoYsView();
    void CloseNoYsView();
    // Release and take one hold on the push view.
    void OpenPushView() override;
    void ClosePushView();
    void PopTip(const std::string& txt_tip);
    // The exit panel's quit and stay buttons.
    void OnCloseGame();
    void OnCloseExit();

    // --- statistics
    static int GetTjEnterLevel();
    static int GetTjFinishLevel();
    static int GetTjFailLevel();
    static void SetTjEnterLevel(int level);
    static void SetTjFinishLevel(int level);
    static void SetTjFailLevel(int level);
    void LevelEnterStat(int level);
    void LevelSueccessStat(int level);
    void LevelFailStat(int level);
    bool LevelIsCompLetion(int level);
    void StartGameInfoTj(int _level);
    void GameInfoTj(int _result, int _again, int _doubule) override;
    void ShowLoadingTj();
    void ShowgameMenu();
    void ShowReadryButtonTJ(const std::string& adpos);
    engine::Routine InGameTJ();
    void UnlockEventTJ(const std::string& eventName, int index);
    void PopPanelEventTJ(const std::string& eventName);

    // --- the native-ad rectangle, in screen pixels
    static engine::Vector2 NativeAdSize();
    static engine::Vector2 NativeAdPos();
    static engine::Vector2 GetNativeAdSize();
    static engine::Vector2 GetNativeAdPos(float ratio);
    // {width, height, x, y}
    static std::array<int, 4> GetNativeAdPosAndSize();

    // --- the edition server's interstitial timing
    void GetServerConfig();

    // --- the level flow's questions
    std::string Channel() const override;
    void MarkLevelSucceeded() override;

    // --- state, as tests and the panels read it
    bool IsOpenYs() const { return isOpenYs_; }
    bool IsPlaqueAdOutstanding() const { return showPlaqueAd_; }
    int PushViewHolds() const { return closePushPanel_; }
    float SavedTimeScale() const { return m_timeScale_; }
    const std::string& LastTip() const { return cur_tip_; }
    bool IsGameParamInfoGot() const { return IsGameParamInfoGot_; }
    float AutoPlaqueAdTime() const { return autoPlaqueAdTime_; }
    float FirstPlaqueAdTime() const { return firstPlaqueAdTime_; }
    engine::SceneObject* ExitPanel() const { return exitPanel_.get(); }
    engine::SceneObject* TipTemplate() const { return p_tip_.get(); }
    int CurrentLevel();

    void Awake() override;
    void Update() override;
    void OnDestroy(bool applicationQuitting) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static void Describe(engine::TypeBuilder<NativeAdManger>& t);
    // Forgets the cached native-ad rectangle (the engine reset).
    static void ResetState();

private:
    void Wake();
    void Listen(bool on);
    // The SDK's ad manager; a missing one is logged as an error when asked to.
    static IEditionAdManager* AdManager(bool logMissing);
    EditionScreenRect AreaOf(const engine::RectTransform* area) const;
    void OnBackKey();
    void ShowTipClone(const std::string& text);

    engine::Ref<engine::RectTransform> ysPlane_;
    engine::Ref<engine::RectTransform> m_push_;
    engine::Ref<engine::SceneObject> exitPanel_;
    engine::Ref<engine::SceneObject> p_tip_;
    engine::Ref<engine::TextLabel> tip_txt_;
    kestrun::VarField<kestrun::intCVK, int> _intVariableData_{kestrun::VariableFieldOptions::CanBeNull};
    std::shared_ptr<kestrun::IVariable<int>> _intVariable_;
    kestrun::EventSignalListener<> openNativeAd_;
    kestrun::EventSignalListener<> closeNativeAd_;
    kestrun::EventSignalListener<> openPushView_;
    kestrun::EventSignalListener<> closePushView_;

    bool isOpenYs_ = false;
    float m_timeScale_ = 1.0f;
    int closePushPanel_ = 0;
    double clickAdTime_ = 0.0;
    bool showPlaqueAd_ = false;
    std::string cur_tip_;
    float cur_time_ = 0.0f;
    bool IsGameParamInfoGot_ = false;
    float autoPlaqueAdTime_ = 90.0f;
    float firstPlaqueAdTime_ = 20.0f;
    bool woke_ = false;

    static inline engine::Vector2 nativeSize_{};
    static inline engine::Vector2 nativePos_{};
};

} // namespace game
