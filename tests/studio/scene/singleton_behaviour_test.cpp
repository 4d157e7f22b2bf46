/*
 * Checks that a singleton keeps the first component made as its instance, and that a destroyed one
 * makes room for the next. Director writes its object's name to a shared list whenever Initialize
 * runs, which shows that a duplicate is set up before it goes. Destruction is checked after
 * stepping a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "studio/scene/singleton_behaviour.h"

namespace {

using engine::SceneObject;

// The list is shared by the tests in this file, so a test that reads it clears it first.
std::vector<std::string> setups;

class Director : public velmor::SingletonBehaviour<Director> {
public:
    void Initialize() override {
        SingletonBehaviour::Initialize();
        setups.push_back(sceneObject()->name());
    }
    static void Describe(engine::TypeBuilder<Director>& t) { t.Base<velmor::SingletonBehaviour<Director>>(); }
};

TEST(SingletonBehaviour, DuplicateIsDestroyedWithAWarningAfterItsOwnSetUp) {
    setups.clear();
    engine::LogCapture log;
    auto* first = SceneObject::Create("First")->AddComponent<Director>();
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle. It shows
    // that the whole object goes, not just the component.
    engine::Ref<SceneObject> second = SceneObject::Create("Second");
    second->AddComponent<Director>();

    EXPECT_EQ(Director::Instance(), first);
    EXPECT_EQ(setups, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"Singleton Awake : Director", "Singleton Awake : Director"}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"An instance of this singleton already exist"}));

    engine::Application::Step(0.02f);
    EXPECT_FALSE(second);
    EXPECT_EQ(Director::Instance(), first);
}

TEST(SingletonBehaviour, DestroyedInstanceCountsAsAbsent) {
    engine::Ref<SceneObject> first = SceneObject::Create("First");
    first->AddComponent<Director>();
    engine::Object::Destroy(first.get());
    engine::Application::Step(0.02f);
    EXPECT_EQ(Director::Instance(), nullptr);

    auto* next = SceneObject::Create("Next")->AddComponent<Director>();
    EXPECT_EQ(Director::Instance(), next);
}

} // namespace
