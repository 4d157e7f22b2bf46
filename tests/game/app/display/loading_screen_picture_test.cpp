// The main scene's first screen drawn in a window: the loading screen's bar
// filled to its value, and a Chinese tip of the edition front over it drawn
// with the CJK fallback font: its pixels differ from the same frame drawn by
// a window whose text has no fallback (the main font's boxes).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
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
#include "engine/window/window_host.h"
#include "game/services/edition/loading_panel.h"
#include "game/services/edition/native_ad_manger.h"
#include "level_play.h"

namespace game::test {
namespace {

struct Shot {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;

    // y up from the bottom, as the UI's screen rectangles give it.
    const std::uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }
    int CountNear(const engine::Rect& area, int r, int g, int b, int tolerance) const {
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                const std::uint8_t* p = At(x, y);
                count += std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - b) <= tolerance;
            }
        return count;
    }
    int CountDifferent(const Shot& other, const engine::Rect& area) const {
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                const std::uint8_t* a = At(x, y);
                const std::uint8_t* b = other.At(x, y);
                count += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60;
            }
        return count;
    }
};

Shot Draw(engine::WindowHost& host) {
    host.Render();
    Shot shot;
    host.ReadPixels(shot.rgba);
    shot.width = host.width();
    shot.height = host.height();
    return shot;
}

engine::Rect ScreenArea(engine::SceneObject* object) {
    engine::Rect area;
    auto* place = object == nullptr ? nullptr : dynamic_cast<engine::RectTransform*>(object->transform());
    EXPECT_TRUE(place != nullptr && engine::UiGeometry::ScreenRect(*place, area));
    return area;
}

engine::SceneObject* ShownTip() {
    engine::Transform* tips = engine::SceneObject::Find("Tips")->transform();
    for (int i = 0; i < tips->childCount(); ++i)
        if (tips->GetChild(i)->sceneObject()->activeSelf()) return tips->GetChild(i)->sceneObject();
    return nullptr;
}

TEST(LoadingScreenPicture, TheBarAndAChineseTipDrawnWithGlyphsNotBoxes) {
    const engine::WindowHost::Options options{.width = 360, .height = 640, .visible = false};
    std::unique_ptr<engine::WindowHost> host = engine::WindowHost::Open(options);
    if (!host) GTEST_SKIP() << "no display";
    UseFreshSaveFolder();
    engine::Resources::Initialize("content");
    ASSERT_NE(engine::SceneManager::LoadScene("Main"), nullptr);
    for (int frame = 0; frame < 30; ++frame) {
        host->PumpEvents();
        engine::Application::Step(1.0f / 60.0f);
    }
    auto* loading = engine::SceneObject::Find("LoadingScreen")->GetComponent<LoadingPanel>();
    ASSERT_NE(loading, nullptr);
    const float value = loading->BarValue();
    ASSERT_GT(value, 0.2f);
    ASSERT_LT(value, 0.9f) << "half a second in, the bar is partly full";
    NativeAdManger::Instance()->PopTip("金币不足！");
    engine::Application::Step(1.0f / 60.0f);
    const Shot shot = Draw(*host);

    // The bar: its green fill up to the value, its grey track after it.
    const engine::Rect bar = ScreenArea(engine::SceneObject::Find("LoadingBar"));
    const float filled = bar.width * loading->BarValue();
    const engine::Rect fillPart{bar.x + 2, bar.y + 4, filled - 4, bar.height - 8};
    const engine::Rect trackPart{bar.x + filled + 2, bar.y + 4, bar.width - filled - 4, bar.height - 8};
    EXPECT_GT(shot.CountNear(fillPart, 76, 217, 115, 60), static_cast<int>(fillPart.width * fillPart.height * 0.9f));
    EXPECT_EQ(shot.CountNear(trackPart, 76, 217, 115, 60), 0) << "no fill beyond the value";
    EXPECT_GT(shot.CountNear(trackPart, 76, 82, 102, 40), static_cast<int>(trackPart.width * trackPart.height * 0.9f));

    // The tip: white glyphs on its dark plate over the loading screen.
    engine::SceneObject* tip = ShownTip();
    ASSERT_NE(tip, nullptr);
    const engine::Rect tipArea = ScreenArea(tip);
    EXPECT_GT(shot.CountNear(tipArea, 255, 255, 255, 120), 60) << "the tip's text is drawn";

    // The same frame drawn without the fallback font: the main font's boxes.
    host.reset();
    engine::WindowHost::Options plain = options;
    plain.textFallbacks.clear();
    host = engine::WindowHost::Open(plain);
    ASSERT_NE(host, nullptr);
    const Shot boxes = Draw(*host);
    EXPECT_GT(shot.CountDifferent(boxes, tipArea), 40) << "glyphs, not boxes";
    EXPECT_EQ(shot.CountDifferent(boxes, bar), 0) << "the bar is no text: drawn alike";
    engine::Application::Quit();
}

} // namespace
} // namespace game::test
