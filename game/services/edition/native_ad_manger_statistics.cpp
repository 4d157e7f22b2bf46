// The edition front's statistics, its native-ad rectangle and the edition
// server's interstitial timing.

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "engine/core/loop/time.h"
#include "engine/input/screen.h"
#include "engine/save/preferences.h"
#include "game/services/edition/global_date.h"
#include "game/services/edition/native_ad_manger.h"
#include "game/services/sdk/sdk_services.h"

namespace game {

namespace {

// Keys in the player's stored preferences. Changing one makes its counter start again from 0, so
// levels already reported would be sent once more.
constexpr const char* kLevelEnter = "levelEnter";
constexpr const char* kLevelFinish = "levelFinish";
constexpr const char* kLevelFail = "levelFail";
constexpr const char* kShowgameMenu = "ShowgameMenu";

IEditionStatistics& Statistics() { return SdkServices::Edition().Statistics(); }

// Opens a colour tag and a bold tag that it does not close; each caller's text has to contain the
// closing pair.
void LogStat(const std::string& text) { engine::Debug::Log("<color=#00C1FF><b>" + text); }

// Whole parts toward zero, as the phone's float-to-int cast gives them.
int Whole(float value) { return static_cast<int>(value); }

// An integer that is the whole text, or false.
bool ParseWhole(const std::string& text, int& out) {
    if (text.empty()) return false;
    size_t used = 0;
    try {
        // "90" reads 2 of 2 characters and is accepted; "90s" reads 2 of 3 and is refused by the
        // length test. Text without a leading number, or with one too large for an int, throws and
        // also gives false. After false, out may have been changed and must not be used.
        out = std::stoi(text, &used);
    } catch (...) {
        return false;
    }
    return used == text.size();
}

} // namespace

// --- stored level counters (saved with the preferences at pause and quit)

int NativeAdManger::GetTjEnterLevel() { return engine::Preferences::GetInt(kLevelEnter, 0); }
int NativeAdManger::GetTjFinishLevel() { return engine::Preferences::GetInt(kLevelFinish, 0); }
int NativeAdManger::GetTjFailLevel() { return engine::Preferences::GetInt(kLevelFail, 0); }
void NativeAdManger::SetTjEnterLevel(int level) { engine::Preferences::SetInt(kLevelEnter, level); }
void NativeAdManger::SetTjFinishLevel(int level) { engine::Preferences::SetInt(kLevelFinish, level); }
void NativeAdManger::SetTjFailLevel(int level) { engine::Preferences::SetInt(kLevelFail, level); }

void NativeAdManger::LevelEnterStat(int level) {
    // The counter holds the last level reported, and levels are taken to rise. With 5 stored,
    // levels 3 and 5 are skipped, while 6 is sent and stored. The default of 0 means level 0 is
    // not sent.
    if (GetTjEnterLevel() >= level) {
        LogStat("重复进入关卡 不统计： </b></color>" + std::to_string(level));
        return;
    }
    Statistics().LevelStart(std::to_string(level));
    LogStat("进入关卡: L_</b></color>" + std::to_string(level));
    SetTjEnterLevel(level);
}

void NativeAdManger::LevelSueccessStat(int level) {
    if (GetTjFinishLevel() >= level) {
        LogStat("重复完成关卡 不统计：</b></color>" + std::to_string(level));
        return;
    }
    Statistics().LevelFinish(std::to_string(level), "");
    LogStat("完成关卡: L_</b></color>" + std::to_string(level));
    SetTjFinishLevel(level);
    // Finishing also moves the fail counter, so losing a replay of a finished level is not
    // reported. The other way round both count: failing level 7 and then finishing it sends one
    // fail and one finish.
    SetTjFailLevel(level);
}

void NativeAdManger::LevelFailStat(int level) {
    if (GetTjFailLevel() >= level) {
        LogStat("重复关卡失败 不统计：</b></color>" + std::to_string(level));
        return;
    }
    Statistics().LevelFail(std::to_string(level), "");
    LogStat("失败关卡: L_</b></color>" + std::to_string(level));
    SetTjFailLevel(level);
}

bool NativeAdManger::LevelIsCompLetion(int level) {
    // A win recorded through GameInfoTj moves the finish counter, so code that wants to know
    // whether the level was passed before must ask ahead of that call.
    if (GetTjFinishLevel() < level) return false;
    LogStat("当前关卡已通关 不给予奖励</b></color>" + std::to_string(level));
    return true;
}

// --- game records

void NativeAdManger::StartGameInfoTj(int _level) {
    (void)_level;
    // The level comes from the flow's level variable; the argument is not used. The "self_Start"
    // event goes out at each start, retries included, while LevelEnterStat lets a level through
    // once.
    const std::string level = std::to_string(CurrentLevel());
    LogStat("StartGameInfoTj 统计：</b></color>\n <color=#00C1FF><b>level:</b></color>" + level);
    Statistics().CustomEventWithAttributes("self_Start", {{"level", level}, {"start", "1"}});
    LevelEnterStat(CurrentLevel());
}

void NativeAdManger::GameInfoTj(int _result, int _again, int _doubule) {
    // Read once, so the event and the stored counter below refer to the same level even if the
    // variable changes in between.
    const int level = CurrentLevel();
    const EditionAttributes attributes{{"level", std::to_string(level)},
                                       {"result", std::to_string(_result)},
                                       {"again", std::to_string(_again)},
                                       {"doubule", std::to_string(_doubule)}};
    std::string text = "GameInfoTj 统计：</b></color>";
    for (const auto& [key, value] : attributes) text += "\n" + key + ":" + value;
    LogStat(text);
    Statistics().CustomEventWithAttributes("self_InGame", attributes);
    // The revival state belongs to the run that has just been recorded; clearing it here lets the
    // next run start from none.
    GlobalDate::isRevival = false;
    GlobalDate::revivalNum = 0;
    // Any result other than 0 counts as a win.
    if (_result != 0) LevelSueccessStat(level);
    else LevelFailStat(level);
}

void NativeAdManger::ShowLoadingTj() { Statistics().CustomEvent("app_loading_show"); }

void NativeAdManger::ShowgameMenu() {
    Statistics().CustomEvent("app_home_show");
    engine::Preferences::SetInt(kShowgameMenu, engine::Preferences::GetInt(kShowgameMenu, 0) + 1);
    // Saved at once instead of waiting for a pause or quit, so the count of home screens survives
    // an app that is killed.
    engine::Preferences::Save();
}

void NativeAdManger::ShowReadryButtonTJ(const std::string& adpos) {
    Statistics().CustomEventWithAttributes("ad_video_ready", {{"ad_pos", adpos}});
}

engine::Routine NativeAdManger::InGameTJ() {
    // Runs without an end of its own, so starting it twice would send each report twice. The time
    // sent is whole seconds since the app started, not since the level began.
    for (;;) {
        co_await engine::WaitForSeconds(5.0f);
        const int seconds = Whole(engine::Time::realtimeSinceStartup());
        Statistics().CustomEventWithAttributes("ingame", {{"time", std::to_string(seconds)}});
    }
}

// The two lines below are logged at the normal level: nothing is wrong when
// they are written.
void NativeAdManger::UnlockEventTJ(const std::string& eventName, int index) {
    Statistics().CustomEventWithAttributes("unlock", {{eventName, std::to_string(index)}});
    engine::Debug::Log("解锁场景或者餐桌：" + eventName + "---" + std::to_string(index), this);
}

void NativeAdManger::PopPanelEventTJ(const std::string& eventName) {
    Statistics().CustomEventWithLabel("prop", eventName);
    engine::Debug::Log("弹出 点赞或者小费 弹窗：" + eventName, this);
}

// --- native-ad rectangle

engine::Vector2 NativeAdManger::GetNativeAdSize() {
    // The integer division comes first and drops the last digit: widths of 1080 and 1085 both give
    // 972. The height is then 972 x 0.56 = 544.32, cut to 544.
    const int width = (engine::Screen::width() / 10) * 9;
    const int height = Whole(static_cast<float>(width) * 0.56f);
    return {static_cast<float>(width), static_cast<float>(height)};
}

engine::Vector2 NativeAdManger::GetNativeAdPos(float ratio) {
    const engine::Vector2 size = GetNativeAdSize();
    const int screenWidth = engine::Screen::width();
    const int screenHeight = engine::Screen::height();
    const int x = Whole((static_cast<float>(screenWidth) - size.x) * 0.5f);
    // The ratio counts tenths of the screen height. On a 1080 x 1920 screen with ratio 1.7, x is
    // (1080 - 972) / 2 = 54 and y is 1920 - 192 x 1.7 - 544 = 1049.6, cut to 1049.
    const int y = Whole(static_cast<float>(screenHeight) - static_cast<float>(screenHeight / 10) * ratio - size.y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

engine::Vector2 NativeAdManger::NativeAdSize() {
    // A length near zero stands for not yet computed. Once filled, the value is kept even if the
    // screen size changes, until ResetState clears it.
    if (nativeSize_.x * nativeSize_.x + nativeSize_.y * nativeSize_.y < 1e-10f) nativeSize_ = GetNativeAdSize();
    return nativeSize_;
}

engine::Vector2 NativeAdManger::NativeAdPos() {
    if (nativePos_.x * nativePos_.x + nativePos_.y * nativePos_.y < 1e-10f) nativePos_ = GetNativeAdPos(1.7f);
    return nativePos_;
}

std::array<int, 4> NativeAdManger::GetNativeAdPosAndSize() {
    const engine::Vector2 size = NativeAdSize();
    const engine::Vector2 pos = NativeAdPos();
    return {Whole(size.x), Whole(size.y), Whole(pos.x), Whole(pos.y)};
}

void NativeAdManger::ResetState() {
    nativeSize_ = {};
    nativePos_ = {};
}

// --- server parameters

void NativeAdManger::GetServerConfig() {
    // Only a successful fetch sets the flag, so a failed one can be tried again by calling this
    // later. Calls made while a fetch is still under way each start another.
    if (IsGameParamInfoGot_) return;
    const engine::Ref<NativeAdManger> self(this);
    SdkServices::Edition().Core().FetchGameParams(1, [self](bool success) {
        // The answer may come after the front has been destroyed; the reference then gives null
        // and the answer is dropped.
        NativeAdManger* front = self.get();
        if (front == nullptr) return;
        IEditionCoreServices& core = SdkServices::Edition().Core();
        engine::Debug::Log(std::string("GetGameParamInfo,result: ") + (success ? "True" : "False") +
                               ",jg:" + core.GetGameParam("jg"),
                           front);
        if (!success) return;
        front->IsGameParamInfoGot_ = true;
        int autoTime = 0;
        int firstTime = 0;
        // Both times are taken or neither: "60" with "20s" gives the defaults 90 and 20, not 60
        // and 20. The flag is already set by then, so unreadable values are not fetched again.
        if (ParseWhole(core.GetGameParam("jg"), autoTime) && ParseWhole(core.GetGameParam("sc"), firstTime)) {
            front->autoPlaqueAdTime_ = static_cast<float>(autoTime);
            front->firstPlaqueAdTime_ = static_cast<float>(firstTime);
            // In the editor the automatic time from the server is replaced, while the first time
            // is kept as sent.
            if (engine::Application::isEditor()) front->autoPlaqueAdTime_ = 1000.0f;
        } else {
            front->autoPlaqueAdTime_ = 90.0f;
            front->firstPlaqueAdTime_ = 20.0f;
            engine::Debug::LogError("后台数据配置有问题，解析出现错误!", front);
        }
    });
}

} // namespace game
