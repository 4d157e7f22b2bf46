/*
 * Sends pointer notifications to UI objects and checks which components are told, in what order,
 * and what count comes back. The receivers write into one list shared by the whole file, which the
 * fixture empties before each of its tests. A last test, outside the fixture, reads a canvas's
 * scale factor.
 */
#include "engine/ui/pointer_events.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
namespace {

std::vector<std::string> calls;

// Handles enter, down and up but not exit, so an exit finds no receiver. Its up handler always
// throws, to play the failing receiver.
struct Place : Component, IPointerEnterHandler, IPointerDownHandler, IPointerUpHandler {
    void OnPointerEnter(const PointerEventData& e) override { calls.push_back("enter " + std::to_string(e.pointerId)); }
    void OnPointerDown(const PointerEventData&) override { calls.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { throw std::runtime_error("broken receiver"); }
};
struct Other : Component, IPointerEnterHandler {
    void OnPointerEnter(const PointerEventData&) override { calls.push_back("other enter"); }
};

class PointerEventsTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
};

TEST_F(PointerEventsTest, TellEveryReceiverInComponentOrder) {
    SceneObject* element = SceneObject::CreateUI("button");
    element->AddComponent<Place>();
    element->AddComponent<Other>();
    PointerEventData data;
    data.pointerId = 3;
    // The result is the number of receivers told, here one per component.
    EXPECT_EQ(PointerEvents::Enter(*element, data), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter 3", "other enter"}));
    EXPECT_EQ(PointerEvents::Exit(*element, data), 0);
}

TEST_F(PointerEventsTest, DisabledReceiversHearButInactiveObjectsDoNot) {
    SceneObject* element = SceneObject::CreateUI("button");
    element->AddComponent<Place>()->SetEnabled(false);
    // Disabling a component does not silence it; only deactivating its object below does.
    EXPECT_EQ(PointerEvents::Down(*element, {}), 1);
    element->SetActive(false);
    EXPECT_EQ(PointerEvents::Down(*element, {}), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"down"});
}

TEST_F(PointerEventsTest, AFailingReceiverIsLogged) {
    SceneObject* element = SceneObject::CreateUI("button");
    element->AddComponent<Place>();
    LogCapture log;
    // A receiver that throws still counts as told, and its exception ends up in the log instead of
    // reaching the caller.
    EXPECT_EQ(PointerEvents::Up(*element, {}), 1);
    EXPECT_TRUE(log.ContainsSubstring("broken receiver"));
}

TEST(CanvasTest, ScaleFactorIsTheTransformsXScale) {
    SceneObject* root = SceneObject::CreateUI("canvas");
    Canvas* canvas = root->AddComponent<Canvas>();
    EXPECT_EQ(canvas->scaleFactor(), 1.0f);
    // The factor follows the transform when it is read, so a later change of scale shows without
    // any refresh.
    root->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    EXPECT_EQ(canvas->scaleFactor(), 0.5f);
}

} // namespace
} // namespace engine
