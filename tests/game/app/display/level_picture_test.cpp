// Content level 1 drawn in a window while the scripted player plays it: once
// its known solution is connected, the picture shows the rope along the
// projected segment between its pins, the pins and the car where the camera
// projects them, the ground elsewhere and the budget text on the canvas;
// after the win, the result panel with its stars and next button; after a
// loss, the fail panel.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/rect.h"
#include "engine/ui/ui_geometry.h"
#include "engine/render/camera.h"
#include "engine/render/screenshots.h"
#include "engine/rope/rope_renderer.h"
#include "engine/window/window_host.h"
#include "game/app/autoplay.h"
#include "game/app/level_start.h"
#include "game/app/start_up.h"
#include "game/level_flow/road/fail_panel.h"
#include "game/level_flow/wiring/level_wiring.h"
#include "game/rope/drawing/rope_controller.h"
#include "game/rope/drawing/rope_pack.h"
#include "game/services/ads/desktop/desktop_ads.h"
#include "game/services/ads/desktop/simulated_ad_panel.h"
#include "engine/ui/event_system.h"
#include "child_run.h"
#include "level_play.h"

namespace game::test {
namespace {

struct Pixel {
    int r = 0, g = 0, b = 0;
    int Distance(const Pixel& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

class Picture {
public:
    Picture(std::vector<std::uint8_t> rgba, int width, int height)
        : rgba_(std::move(rgba)), width_(width), height_(height) {}
    // Screen coordinates as the camera gives them: y up from the bottom.
    Pixel At(float x, float y) const {
        const int px = std::clamp(static_cast<int>(x), 0, width_ - 1);
        const int py = std::clamp(static_cast<int>(y), 0, height_ - 1);
        const size_t i = (static_cast<size_t>(height_ - 1 - py) * static_cast<size_t>(width_) + static_cast<size_t>(px)) * 4;
        return {rgba_[i], rgba_[i + 1], rgba_[i + 2]};
    }
    Pixel AtWorld(engine::Vector3 world) const {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return At(p.x, p.y);
    }
    // The closest any pixel within `radius` of the point comes to the colour.
    int NearestTo(float x, float y, int radius, Pixel colour) const {
        int best = 1 << 20;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) best = std::min(best, At(x + dx, y + dy).Distance(colour));
        return best;
    }
    int CountNear(float x0, float y0, float x1, float y1, Pixel colour, int tolerance) const {
        int count = 0;
        for (float y = y0; y <= y1; ++y)
            for (float x = x0; x <= x1; ++x) count += At(x, y).Distance(colour) <= tolerance;
        return count;
    }

private:
    std::vector<std::uint8_t> rgba_;
    int width_, height_;
};

Pixel Of(const engine::Color& c) {
    return {static_cast<int>(c.r * 255.0f), static_cast<int>(c.g * 255.0f), static_cast<int>(c.b * 255.0f)};
}

TEST(LevelPicture, TheConnectedSolutionIsDrawnWhereTheCameraSeesIt) {
    std::unique_ptr<engine::WindowHost> host = engine::WindowHost::Open({.width = 360, .height = 640, .visible = false});
    if (!host) GTEST_SKIP() << "no display";
    UseFreshSaveFolder();
    engine::Resources::Initialize("content");
    ASSERT_NE(engine::SceneManager::LoadScene("Main"), nullptr);
    ASSERT_GT(StartAtLevel(1), 0);
    Autoplay player({.solution = 0, .levels = 1});
    RopeController* controller = nullptr;
    for (int frame = 0; frame < 600; ++frame) {
        host->PumpEvents();
        player.Step();
        engine::Application::Step(1.0f / 60.0f);
        if (engine::SceneObject* rig = engine::SceneObject::Find("RopeRig")) controller = rig->GetComponent<RopeController>();
        if (controller != nullptr && !controller->Ropes().empty()) break;
    }
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->Ropes().size(), 1u) << "the known solution was connected";
    for (int frame = 0; frame < 10; ++frame) engine::Application::Step(1.0f / 60.0f); // the rope settles
    host->Render();
    std::vector<std::uint8_t> rgba;
    host->ReadPixels(rgba);
    const Picture picture(std::move(rgba), host->width(), host->height());

    const RopePack& pack = *controller->Ropes()[0];
    const engine::Vector3 pinA = pack.StartPin()->transform()->position();
    const engine::Vector3 pinB = pack.EndPin()->transform()->position();
    auto* renderer = pack.rope->sceneObject()->GetComponent<engine::RopeExtrudedRenderer>();
    ASSERT_NE(renderer, nullptr) << "the rope has its tube look";
    const Pixel rope = Of(renderer->color);
    engine::Camera* camera = engine::Camera::main();
    for (float t : {0.25f, 0.5f, 0.75f}) {
        const engine::Vector3 p = camera->WorldToScreenPoint(pinA + (pinB - pinA) * t);
        EXPECT_LT(picture.NearestTo(p.x, p.y, 3, rope), 90) << "the rope at " << t << " of its segment";
    }
    const Pixel pin{242, 191, 51}; // the pins' material, lit
    for (const engine::Vector3& p : {pinA, pinB}) {
        const engine::Vector3 s = camera->WorldToScreenPoint(p);
        EXPECT_LT(picture.NearestTo(s.x, s.y, 2, pin), 120) << "a pin at its projected position";
    }
    const engine::Vector3 car = engine::SceneObject::Find("Car1")->transform()->position();
    const Pixel carColour{217, 51, 51};
    EXPECT_LT(picture.AtWorld(car).Distance(carColour), 90) << "the car at its projected position";
    const Pixel ground{89, 153, 89};
    EXPECT_LT(picture.AtWorld({-3.0f, 0.0f, -3.0f}).Distance(ground), 90) << "the ground elsewhere";
    // The budget text: white glyphs in the top band of the canvas.
    const int white = picture.CountNear(130, 600, 230, 630, {255, 255, 255}, 60);
    EXPECT_GT(white, 20) << "the budget text is drawn";

    // Played on to the win; the result screen is left up (the player has not pressed next).
    LevelWiring* wiring = engine::SceneObject::Find("Level1")->GetComponent<LevelWiring>();
    for (int frame = 0; frame < 600 && wiring->phase() != LevelWiring::Phase::Won; ++frame) {
        host->PumpEvents();
        player.Step();
        engine::Application::Step(1.0f / 60.0f);
    }
    ASSERT_EQ(wiring->phase(), LevelWiring::Phase::Won);
    for (int frame = 0; frame < 150; ++frame) engine::Application::Step(1.0f / 60.0f); // the stars' reveal
    host->Render();
    host->ReadPixels(rgba);
    const Picture result(std::move(rgba), host->width(), host->height());
    // The panel (a dark veil over the middle), its three stars across its upper half and the
    // green next button below.
    const float w = static_cast<float>(host->width()), h = static_cast<float>(host->height());
    EXPECT_GT(result.CountNear(w * 0.2f, h * 0.55f, w * 0.8f, h * 0.75f, {255, 217, 25}, 60), 200) << "the stars";
    EXPECT_GT(result.CountNear(w * 0.3f, h * 0.3f, w * 0.7f, h * 0.45f, {51, 191, 76}, 60), 100) << "the next button";
    const Pixel veil = result.At(w * 0.2f, h * 0.5f);
    EXPECT_LT(veil.r + veil.g + veil.b, 300) << "the panel darkens the scene behind it";
    engine::Application::Quit();
}

// The player's own drag, sent through the window's event queue (SDL's y runs down).
TEST(LevelPicture, AMouseDragInTheWindowFromPinToPinDrawsARope) {
    std::unique_ptr<engine::WindowHost> host = engine::WindowHost::Open({.width = 360, .height = 640, .visible = false});
    if (!host) GTEST_SKIP() << "no display";
    UseFreshSaveFolder();
    engine::Resources::Initialize("content");
    ASSERT_NE(engine::SceneManager::LoadScene("Main"), nullptr);
    ASSERT_GT(StartAtLevel(1), 0);
    auto frame = [&] {
        host->PumpEvents();
        engine::Application::Step(1.0f / 60.0f);
    };
    RopeController* controller = nullptr;
    for (int i = 0; i < 120 && controller == nullptr; ++i) {
        frame();
        if (engine::SceneObject* rig = engine::SceneObject::Find("RopeRig")) controller = rig->GetComponent<RopeController>();
    }
    ASSERT_NE(controller, nullptr);
    // The loading screen goes first (its bar takes a second), then the game mode starts the drawing.
    for (int i = 0; i < 120 && engine::SceneObject::Find("LoadingScreen") != nullptr; ++i) frame();
    for (int i = 0; i < 30; ++i) frame();
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 a = camera->WorldToScreenPoint(engine::SceneObject::Find("Pin3")->transform()->position());
    const engine::Vector3 b = camera->WorldToScreenPoint(engine::SceneObject::Find("Pin5")->transform()->position());
    auto send = [&](Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        const int sx = static_cast<int>(x), sy = host->height() - 1 - static_cast<int>(y);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = sx, e.motion.y = sy, e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT, e.button.x = sx, e.button.y = sy;
        }
        SDL_PushEvent(&e);
    };
    send(SDL_MOUSEBUTTONDOWN, a.x, a.y);
    for (int i = 0; i < 3; ++i) frame();
    for (int i = 1; i <= 20; ++i) {
        const float t = static_cast<float>(i) / 20.0f;
        send(SDL_MOUSEMOTION, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
        frame();
    }
    send(SDL_MOUSEBUTTONUP, b.x, b.y);
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_EQ(controller->Ropes().size(), 1u);
    EXPECT_EQ(controller->Ropes()[0]->StartPin()->PinID, 3);
    EXPECT_EQ(controller->Ropes()[0]->EndPin()->PinID, 5);
    engine::Application::Quit();
}

// Level 1 lost with nothing drawn: the fail panel over the level, its title
// and reason text on the dark red veil and the blue RETRY button where the
// layout puts it.
TEST(LevelPicture, ALostLevelShowsTheFailPanelWithItsRetryButton) {
    std::unique_ptr<engine::WindowHost> host = engine::WindowHost::Open({.width = 360, .height = 640, .visible = false});
    if (!host) GTEST_SKIP() << "no display";
    ASSERT_NE(LoseLevelToItsFailPanel(1), nullptr);
    host->Render();
    std::vector<std::uint8_t> rgba;
    host->ReadPixels(rgba);
    const Picture picture(std::move(rgba), host->width(), host->height());

    auto centre = [](const char* name) {
        engine::Rect area;
        auto* place = dynamic_cast<engine::RectTransform*>(engine::SceneObject::Find(name)->transform());
        EXPECT_TRUE(place != nullptr && engine::UiGeometry::ScreenRect(*place, area)) << name;
        return area;
    };
    const engine::Rect retry = centre("Retry");
    const Pixel blue{51, 127, 229};
    EXPECT_LT(picture.NearestTo(retry.x + 10, retry.center().y, 2, blue), 60) << "the RETRY button";
    EXPECT_GT(picture.CountNear(retry.x, retry.y, retry.x + retry.width, retry.y + retry.height, {255, 255, 255}, 80), 20)
        << "its white label";
    const engine::Rect title = centre("Title");
    EXPECT_GT(picture.CountNear(title.x, title.y, title.x + title.width, title.y + title.height, {255, 217, 76}, 80), 20)
        << "the title LEVEL FAILED";
    const engine::Rect reason = centre("Reason");
    EXPECT_GT(picture.CountNear(reason.x, reason.y, reason.x + reason.width, reason.y + reason.height, {255, 255, 255}, 80), 10)
        << "the reason text";
    const engine::Rect veil = centre("Panel");
    const Pixel red = picture.At(veil.x + 8, veil.center().y - 30);
    EXPECT_GT(red.r, red.g + 30) << "the panel's dark red veil";
    EXPECT_LT(red.r + red.g + red.b, 300);
    engine::Application::Quit();
}

// The fail panel's extra-rope offer in the player's window: the simulated
// ad covers the screen ("Ad — simulated" over a dark backdrop, a countdown),
// its close button comes after three seconds, and closing it rewards: the
// level restarts and the panel is gone.
TEST(LevelPicture, TheExtraRopeOfferShowsTheSimulatedAdPanelUntilItIsClosed) {
    std::unique_ptr<engine::WindowHost> host = engine::WindowHost::Open({.width = 360, .height = 640, .visible = false});
    if (!host) GTEST_SKIP() << "no display";
    FailPanel* failPanel = LoseLevelToItsFailPanel(1, [] {
        StartUp();
        DesktopAds()->SetPanelTemplate(kSimulatedAdPanelTemplate);
    });
    ASSERT_NE(failPanel, nullptr);
    auto rectOf = [](engine::SceneObject* object) {
        engine::Rect area;
        auto* place = object == nullptr ? nullptr : dynamic_cast<engine::RectTransform*>(object->transform());
        EXPECT_TRUE(place != nullptr && engine::UiGeometry::ScreenRect(*place, area));
        return area;
    };
    auto click = [&rectOf](engine::SceneObject* object) {
        return engine::EventSystem::current() != nullptr && engine::EventSystem::current()->ClickAt(rectOf(object).center());
    };
    auto draw = [&host] {
        host->Render();
        std::vector<std::uint8_t> rgba;
        host->ReadPixels(rgba);
        return Picture(std::move(rgba), host->width(), host->height());
    };
    for (int frame = 0; frame < 2; ++frame) engine::Application::Step(1.0f / 60.0f);
    ASSERT_TRUE(click(engine::SceneObject::Find("ExtraRope")));
    SimulatedAdPanel* showing = DesktopAds()->ShowingPanel();
    ASSERT_NE(showing, nullptr) << "the video is the simulated panel";
    engine::SceneObject* ad = showing->sceneObject();
    engine::SceneObject* close = ad->transform()->Find("Close")->sceneObject();
    const engine::Rect title = rectOf(ad->transform()->Find("Title")->sceneObject());
    const engine::Rect countdown = rectOf(ad->transform()->Find("Countdown")->sceneObject());

    // AD_PANEL_SCREENSHOT=FILE keeps the picture (content/ads/screenshot.png is one).
    if (const char* keep = std::getenv("AD_PANEL_SCREENSHOT")) engine::Screenshots::CaptureScreenshot(keep);
    const Picture shown = draw();
    const Pixel backdrop{25, 25, 40};
    EXPECT_LT(shown.At(20, 320).Distance(backdrop), 30) << "the backdrop covers the screen";
    EXPECT_LT(shown.At(340, 600).Distance(backdrop), 30);
    EXPECT_GT(shown.CountNear(title.x, title.y, title.x + title.width, title.y + title.height, {255, 255, 255}, 80), 40)
        << "\"Ad — simulated\"";
    EXPECT_GT(shown.CountNear(countdown.x, countdown.y, countdown.x + countdown.width, countdown.y + countdown.height,
                              {255, 217, 76}, 90),
              40)
        << "the countdown";
    EXPECT_FALSE(close->activeSelf()) << "no close button before the countdown ends";
    EXPECT_TRUE(failPanel->IsShowing()) << "the video has not answered yet";

    for (int frame = 0; frame < 190; ++frame) engine::Application::Step(1.0f / 60.0f);
    ASSERT_TRUE(close->activeSelf()) << "three seconds later";
    const engine::Rect closing = rectOf(close);
    const Picture closable = draw();
    EXPECT_GT(closable.CountNear(closing.x, closing.y, closing.x + closing.width, closing.y + closing.height,
                                 {242, 242, 242}, 30),
              200)
        << "the close button";
    EXPECT_LT(closable.CountNear(countdown.x, countdown.y, countdown.x + countdown.width,
                                 countdown.y + countdown.height, {255, 217, 76}, 90),
              5)
        << "the countdown is over";

    ASSERT_TRUE(click(close));
    EXPECT_FALSE(failPanel->IsShowing()) << "rewarded: the level restarts";
    for (int frame = 0; frame < 5; ++frame) engine::Application::Step(1.0f / 60.0f);
    EXPECT_EQ(DesktopAds()->ShowingPanel(), nullptr) << "the panel is gone";
    EXPECT_GT(draw().At(20, 320).Distance(backdrop), 30);
    engine::Application::Quit();
}

// The game as scripts/run starts it with a display: a visible window, no
// save folder given, so the progress goes to the user's data folder.
TEST(LevelPicture, AWindowRunKeepsItsProgressInTheUsersDataFolder) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    const std::string home = UseFreshSaveFolder();
    // The display libraries keep a few allocations to the end, as in this binary's own run.
    ChildRun run(RopeGame(), {"--frames", "30"},
                 {{"HOME", home}, {"XDG_DATA_HOME", ""}, {"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=0"}});
    ASSERT_EQ(run.Wait(), 0) << run.Log();
    EXPECT_NE(run.Log().find("Running in a window"), std::string::npos) << run.Log();
    const std::filesystem::path folder = std::filesystem::path(home) / ".local" / "share" / "rope_game";
    EXPECT_NE(run.Log().find("saved in " + folder.string()), std::string::npos) << run.Log();
    EXPECT_TRUE(std::filesystem::exists(folder / "Progression.save"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Player.save"));
}

} // namespace
} // namespace game::test
