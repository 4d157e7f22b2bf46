// Letters on small ropes: the model shown for a text, letters under one
// parent appearing DelayPerSiblingIndex apart, the drop into place, and
// deactivation before and after a letter appeared.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_renderer.h"
#include "engine/rope/rope_solver.h"
#include "game/rope/look/rope_letters.h"

namespace game {
namespace {

// Word also sets this as the fixed step, so one Step call is one frame and one physics step.
constexpr float kFrame = 0.02f;

// Adding one half rounds to the nearest frame, since a division such as 0.3 / 0.02 may land just
// under 15 and would be cut to 14. The seconds are unscaled: at a time scale of 0.5, half as much
// game time passes.
void StepSeconds(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) engine::Application::Step(kFrame);
}

// Makes a live scene object under the parent. The template below uses MakeDetached instead, as its
// objects only serve to be copied.
engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->transform()->SetParent(parent->transform(), false);
    return o;
}

// A letter template: a holder pin, the letter's body with its rope
// collider, the letter models, and the rope's renderer.
engine::SceneObject* LetterTemplate() {
    // Built from detached objects, so the template itself is not part of the running scene.
    // RopeLetterConfiguration sits on the root, where the spawning code looks for it, and its
    // fields point at the parts made below.
    engine::SceneObject* root = engine::SceneObject::MakeDetached("Letter");
    auto* config = root->AddComponent<RopeLetterConfiguration>();
    root->AddComponent<engine::RopeSolver>();
    engine::SceneObject* pin = engine::SceneObject::MakeDetached("Holder");
    pin->transform()->SetParent(root->transform(), false);
    // The pin is 2 above the root while the body stays at the root, so the template's own layout
    // differs from the placement the letter gets after spawning.
    pin->transform()->SetLocalPosition({0, 2, 0});
    pin->AddComponent<engine::SphereCollider>()->radius = 0.05f;
    config->Pin = pin->AddComponent<engine::RopeCollider>();
    engine::SceneObject* body = engine::SceneObject::MakeDetached("Body");
    body->transform()->SetParent(root->transform(), false);
    body->AddComponent<engine::SphereCollider>()->radius = 0.2f;
    auto* rigidbody = body->AddComponent<engine::Rigidbody>();
    rigidbody->useGravity = false;
    config->LetterRigidbody = rigidbody;
    config->Letter = body->AddComponent<engine::RopeCollider>();
    engine::SceneObject* models = engine::SceneObject::MakeDetached("Models");
    // The models hang under the body and follow it, yet have a parent of their own, so they can be
    // hidden together without switching off the body's collider and rigidbody.
    models->transform()->SetParent(body->transform(), false);
    config->TextModelParent = models->transform();
    for (const char* name : {"A_model", "B_model", "C_model"}) {
        engine::SceneObject* m = engine::SceneObject::MakeDetached(name);
        m->transform()->SetParent(models->transform(), false);
    }
    engine::SceneObject* rope = engine::SceneObject::MakeDetached("LetterRope");
    rope->transform()->SetParent(root->transform(), false);
    config->Rope = rope->AddComponent<engine::Rope>();
    rope->AddComponent<engine::RopeExtrudedRenderer>();
    return root;
}

TEST(RopeLetters, AModelIsShownWhenItsNameBeforeTheUnderscoreIsTheTextInAnyCase) {
    engine::SceneObject* root = engine::SceneObject::Create("Letter");
    auto* config = root->AddComponent<RopeLetterConfiguration>();
    engine::SceneObject* models = Child(root, "Models");
    config->TextModelParent = models->transform();
    // Each name tests one border of the rule: "b" has no underscore and counts whole, Bee_x only
    // begins with the letter, C_b has it after the underscore, and _B has nothing before it.
    for (const char* name : {"B_bold", "b_thin", "b", "Bee_x", "C_b", "_B"}) Child(models, name);

    struct Case {
        std::string text;
        std::vector<std::string> shown;
    };
    // The cases run on the same models one after another, so SetText must also show again what an
    // earlier text hid. The empty text matches only _B, and "z" leaves nothing shown.
    for (const Case& c : {Case{"b", {"B_bold", "b_thin", "b"}}, Case{"B", {"B_bold", "b_thin", "b"}},
                          Case{"bee", {"Bee_x"}}, Case{"", {"_B"}}, Case{"z", {}}}) {
        config->SetText(c.text);
        std::vector<std::string> shown;
        for (engine::Transform* m : models->transform()->children())
            if (m->sceneObject()->activeSelf()) shown.push_back(m->sceneObject()->name());
        EXPECT_EQ(shown, c.shown) << "text \"" << c.text << "\"";
    }
}

// A word of letters under one parent, ready to be activated. The member initialisers at the end
// run before the constructor body, so the template and both events exist when the letters are
// wired to them. Raising activate or deactivate then reaches every letter.
struct Word {
    // At most three letters, since the texts come from a fixed array of three. The count parameter
    // hides the member of the same name, which is why the body writes this->letters.
    explicit Word(int letters, float perSibling = 0.5f, float delay = 0.1f) {
        engine::Application::SetPlaying(true);
        engine::Time::SetFixedDeltaTime(kFrame);
        engine::SceneObject* word = engine::SceneObject::Create("Word");
        // The parent stays inactive while the letters are filled in, so none of them becomes
        // active with only part of its settings.
        word->SetActive(false);
        const char* texts[] = {"a", "B", "c"};
        for (int i = 0; i < letters; ++i) {
            // The order of creation is the sibling order, so letter i has index i and waits i
            // times perSibling longer than the first.
            engine::SceneObject* o = Child(word, std::string("Letter") + texts[i]);
            o->transform()->SetPosition({static_cast<float>(i), 0, 0});
            auto* letter = o->AddComponent<TevRopeText>();
            letter->ConfigurationTemplate = letterTemplate;
            letter->Text = texts[i];
            letter->PositionOffset = 0.5f;
            letter->ActivateEvent = activate;
            letter->DeactivateEvent = deactivate;
            letter->DelayPerSiblingIndex = perSibling;
            letter->ActivationDelay = delay;
            this->letters.push_back(letter);
        }
        word->SetActive(true);
        // One frame lets the letters start and listen before a test raises an event.
        engine::Application::Step(kFrame);
    }
    // Counts letters that currently have a spawned configuration. A letter still waiting and one
    // already removed both count as zero.
    int Spawned() const {
        int n = 0;
        for (const TevRopeText* letter : letters) n += letter->configuration() != nullptr ? 1 : 0;
        return n;
    }

    engine::SceneObject* letterTemplate = LetterTemplate();
    kestrun::EventSignalContainer<>* activate = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    kestrun::EventSignalContainer<>* deactivate = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    std::vector<TevRopeText*> letters;
};

TEST(RopeLetters, LettersUnderOneParentAppearDelayPerSiblingIndexApart) {
    Word word(3);
    engine::Time::SetTimeScale(0.5f); // game time: the wait is scaled
    word.activate->Raise();
    // The wait is the base delay plus the sibling index times the step: 0.1 + 2 * 0.5 = 1.1. The
    // first two letters wait 0.1 and 0.6. The value is in game seconds and does not change with
    // the time scale.
    EXPECT_FLOAT_EQ(word.letters[2]->ActivationWait(), 1.1f);
    StepSeconds(0.16f); // 0.08 s of game time
    EXPECT_EQ(word.Spawned(), 0);
    StepSeconds(0.08f); // 0.12 s
    EXPECT_EQ(word.Spawned(), 1);
    // This brings the total to 60 frames of 0.01 game seconds, right at the second letter's wait
    // of 0.6, and the letter is not out yet; four frames later it is.
    StepSeconds(0.96f); // 0.60 s
    EXPECT_EQ(word.Spawned(), 1);
    StepSeconds(0.08f); // 0.64 s
    EXPECT_EQ(word.Spawned(), 2);
    StepSeconds(1.0f); // 1.14 s
    EXPECT_EQ(word.Spawned(), 3);

    RopeLetterConfiguration* second = word.letters[1]->configuration();
    EXPECT_EQ(second->sceneObject()->transform()->parent(), word.letters[1]->transform());
    // The spawned root sits exactly on its letter, which Word put at x = 1. PositionOffset moves
    // the body relative to the pin and not this root.
    EXPECT_EQ(second->sceneObject()->transform()->position(), (engine::Vector3{1, 0, 0}));
    std::vector<std::string> shown;
    for (engine::Transform* m : second->TextModelParent->children())
        if (m->sceneObject()->activeSelf()) shown.push_back(m->sceneObject()->name());
    EXPECT_EQ(shown, (std::vector<std::string>{"B_model"}));
}

TEST(RopeLetters, ASpawnedLetterIsHeldBesideItsPinHiddenThenShownAndLetFall) {
    // With both delays at zero the letter appears within the single frame stepped after the raise.
    Word word(1, 0.0f, 0.0f);
    word.activate->Raise();
    engine::Application::Step(kFrame);
    RopeLetterConfiguration* letter = word.letters[0]->configuration();
    ASSERT_NE(letter, nullptr);
    auto* tube = letter->Rope->sceneObject()->GetComponent<engine::RopeExtrudedRenderer>();
    // Models and rope tube are hidden separately, one by switching off an object and the other by
    // disabling a renderer, so both have to be checked here and again after the reveal.
    EXPECT_FALSE(letter->TextModelParent->sceneObject()->activeSelf());
    EXPECT_FALSE(tube->enabled());
    StepSeconds(0.3f);
    // Being kinematic keeps gravity and the rope from moving the body, and that is what allows the
    // exact position checks below.
    EXPECT_TRUE(letter->LetterRigidbody->isKinematic);
    const engine::Vector3 pin = letter->Pin->transform()->position();
    const engine::Vector3 at = letter->LetterRigidbody->transform()->position();
    // PositionOffset applies both upwards and sideways. The side may be left or right, hence the
    // absolute value for x.
    EXPECT_FLOAT_EQ(at.y, pin.y + 0.5f);
    EXPECT_FLOAT_EQ(std::abs(at.x - pin.x), 0.5f) << "beside the pin, to one side or the other";
    EXPECT_FALSE(letter->TextModelParent->sceneObject()->activeSelf());
    // About 0.6 s after spawning, the letter must be visible, its tube drawn and its body
    // released.
    StepSeconds(0.3f);
    EXPECT_TRUE(letter->TextModelParent->sceneObject()->activeSelf());
    EXPECT_TRUE(tube->enabled());
    EXPECT_FALSE(letter->LetterRigidbody->isKinematic);
}

TEST(RopeLetters, DeactivatingRemovesTheLetterAndStopsOneStillWaiting) {
    Word word(2);
    word.activate->Raise();
    // The waits are 0.1 and 0.6, so 0.2 s falls between them, giving one letter to remove and one
    // pending wait to cancel.
    StepSeconds(0.2f); // the first letter is out, the second waits
    ASSERT_EQ(word.Spawned(), 1);
    // A Ref turns false once its object is destroyed, so it can be tested afterwards, whereas a
    // plain pointer to the object could not.
    engine::Ref<engine::SceneObject> first(word.letters[0]->configuration()->sceneObject());
    word.deactivate->Raise();
    engine::Application::Step(kFrame);
    EXPECT_EQ(word.Spawned(), 0);
    EXPECT_FALSE(first) << "destroyed";
    // Long enough to pass the second letter's 0.6 s, at which it would have appeared had its wait
    // gone on.
    StepSeconds(1.0f);
    EXPECT_EQ(word.Spawned(), 0) << "no letter appears after the word was taken away";

    // Activating twice keeps one letter per component.
    word.activate->Raise();
    // The second raise comes while both letters are still waiting, so no spawned letter is there
    // yet to show that one is on its way.
    word.activate->Raise();
    StepSeconds(1.0f);
    EXPECT_EQ(word.Spawned(), 2);
    // Spawned counts components and would miss a second copy under the same letter; the number of
    // children shows it.
    EXPECT_EQ(word.letters[0]->transform()->childCount(), 1);
}

TEST(RopeLetters, ATemplateWithoutItsConfigurationIsLogged) {
    engine::Application::SetPlaying(true);
    auto* activate = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    engine::SceneObject* o = engine::SceneObject::Create("LetterZ");
    auto* letter = o->AddComponent<TevRopeText>();
    letter->ConfigurationTemplate = engine::SceneObject::MakeDetached("Bare");
    letter->ActivateEvent = activate;
    engine::Application::Step(kFrame);
    // Capturing begins after start-up and before the raise, so the list holds only what the
    // activation logs.
    engine::LogCapture log;
    activate->Raise();
    engine::Application::Step(kFrame);
    // The failed spawn must leave the letter as if nothing had appeared, with no half-made
    // configuration to hold on to.
    EXPECT_EQ(letter->configuration(), nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"The letter template Bare has no RopeLetterConfiguration on its root."}));
}

} // namespace
} // namespace game
