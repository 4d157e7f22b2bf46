// Content level 1 drawn in a window while the scripted player plays it: once
// its known solution is connected, the picture shows the rope along the
// projected segment between its pins, the pins and the car where the camera
// projects them, the ground elsewhere and the budget text on the canvas;
// after the win, the result panel with its stars and next button.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/render/camera.h"
#include "engine/rope/rope_renderer.h"
#include "engine/window/window_host.h"
#include "game/app/autoplay.h"
#include "game/app/level_start.h"
#include "game/level_flow/wiring/level_wiring.h"
#include "game/rope/drawing/rope_controller.h"
#include "game/rope/drawing/rope_pack.h"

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
    for (int i = 0; i < 30; ++i) frame(); // the game mode starts the drawing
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

} // namespace
} // namespace game::test
