#pragma once
// What the edition tests share: the edition SDK's double installed, a wall
// clock the test moves, empty stored settings, and the authored front of
// tests/game/services/data/edition/scenes/Front.scene.json (level number 7
// in the global board "Edition").

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/save/preferences.h"
#include "engine/ui/button.h"
#include "game/services/edition/edition_clock.h"
#include "game/services/edition/native_ad_manger.h"
#include "game/services/sdk/edition_sdk_double.h"
#include "game/services/sdk/sdk_services.h"

namespace game::test {

inline constexpr float kEditionFrame = 1.0f / 60.0f;

struct EditionWorld {
    std::shared_ptr<FakeEditionSdk> sdk = std::make_shared<FakeEditionSdk>();
    double now = 1.0e9;

    EditionWorld() {
        engine::Preferences::DeleteAll();
        SdkServices::InstallEdition(sdk);
        EditionClock::Set([this] { return now; });
        engine::Resources::Initialize("tests/game/services/data/edition");
    }

    // The scene's objects are awake (the front is the instance) once it loads.
    NativeAdManger* LoadFront(const char* scene = "Front") {
        EXPECT_NE(engine::SceneManager::LoadScene(scene), nullptr) << scene;
        return NativeAdManger::IsInstantiated() ? NativeAdManger::Instance() : nullptr;
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Application::Step(kEditionFrame);
    }

    static engine::SceneObject* Object(const std::string& name) { return engine::SceneObject::Find(name); }

    static bool Click(const std::string& name) {
        engine::SceneObject* object = Object(name);
        auto* button = object == nullptr ? nullptr : object->GetComponent<engine::Button>();
        return button != nullptr && button->Click();
    }
};

} // namespace game::test
