/*
 * Checks how text reaches the player in the current language: the I18n lookup with its plural
 * forms, the scene manager that picks a language set, the components that rewrite a label, and the
 * CompositeFormat formatter. I18n and DeviceLanguage hold static state, so a test first calls
 * I18n::Configure, or sets the device language and then builds a manager. That order matters,
 * because the manager chooses its set while Manager() activates it. The fixture points the
 * resource loader at the content folder, so expected strings depend on the locale files there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/save/preferences.h"
#include "studio/localisation/device_language.h"
#include "studio/localisation/i18n.h"
#include "studio/localisation/i18n_manager.h"
#include "studio/localisation/i18n_text.h"
#include "studio/localisation/set_int_value_text_with_i18n.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"

namespace {

namespace fs = std::filesystem;
using engine::SceneObject;
using velmor::DeviceLanguage;
using velmor::FormatArgument;
using velmor::FormatArguments;
using velmor::I18n;
using velmor::I18NManager;
using velmor::LanguageSet;
using velmor::SystemLanguage;

// A label standing in for the rich-text component the engine does not have yet.
class Label : public engine::Component, public velmor::ITextComponent {
public:
    // Holds both ends of a translation: a test writes the source key here, and SetText overwrites
    // it with the result.
    std::string value;
    // Stays null until SetFont is called, so a test can see whether a special font arrived.
    engine::Object* font = nullptr;
    std::string text() const override { return value; }
    void SetText(const std::string& text) override { value = text; }
    void SetFont(engine::Object* f) override { font = f; }
    bool IsInGameText() const override { return false; }
};

// Leaves the font fields at their defaults; a test that needs a special font sets them on the
// returned copy.
LanguageSet Set(SystemLanguage language, std::string code) {
    LanguageSet set;
    set.Language = language;
    set.LanguageString = std::move(code);
    return set;
}

// A manager as a scene holds it: English is the default, Chinese offered.
I18NManager* Manager(bool changeIfDefault = false, std::vector<LanguageSet> sets = {}) {
    // An empty list means the usual pair, so this helper cannot build a manager without any sets.
    if (sets.empty()) sets = {Set(SystemLanguage::English, "en"), Set(SystemLanguage::ChineseSimplified, "cn")};
    SceneObject* object = SceneObject::Create("I18N");
    // Kept inactive while its fields are filled, since activation is what makes the manager read
    // them and choose a language.
    object->SetActive(false);
    auto* manager = object->AddComponent<I18NManager>();
    manager->LanguageSets = std::move(sets);
    // An index into LanguageSets, so each list passed in has to start with the set meant as
    // default.
    manager->SetDefaultLanguage(0);
    manager->SetChangeIfDefaultLanguage(changeIfDefault);
    object->SetActive(true);
    return manager;
}

// The real locale files of the game's content.
class LocaleFilesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::SetContentRoot("content"); }
};

TEST_F(LocaleFilesTest, BothLanguagesLoadFromTheContentFolder) {
    I18n::Configure("Locales/", "en", true, {"en", "cn"});
    EXPECT_EQ(I18n::Instance().__("Play"), "Play");
    EXPECT_EQ(I18n::Instance().__("Level {0}", {FormatArgument(12)}), "Level 12");

    // Swaps the table behind the same instance; the English text stays the key in either language.
    I18n::SetLocale("cn");
    EXPECT_EQ(I18n::GetLocale(), "cn");
    EXPECT_EQ(I18n::Instance().__("Play"), "开始");
    EXPECT_EQ(I18n::Instance().__("Level {0}", {FormatArgument(12)}), "第12关");
    EXPECT_EQ(I18n::Instance().__("{0} hints left", {FormatArgument(3)}), "还剩3次提示");
}

TEST_F(LocaleFilesTest, PluralFormFollowsTheFirstArgument) {
    I18n::Configure("Locales/", "en", true, {"en", "cn"});
    struct Case {
        FormatArguments arguments;
        std::string expected;
    };
    // 1 and -1 take the singular, 0 takes a form that shows no number. A string is not parsed, so
    // "1" counts as zero, as does an empty argument list. 0.5 takes the plural, although a half
    // rounded to even would give 0.
    const std::vector<Case> cases = {
        {{FormatArgument(1)}, "1 coin"},
        {{FormatArgument(-1)}, "-1 coin"},
        {{FormatArgument(0)}, "No coins"},
        {{FormatArgument(2)}, "2 coins"},
        {{FormatArgument(0.5)}, "0.5 coins"},
        {{FormatArgument(1.5)}, "1.5 coins"},
        {{FormatArgument(2.5f)}, "2.5 coins"},
        {{FormatArgument("1")}, "No coins"},
        {{}, "No coins"},
    };
    for (const Case& c : cases) EXPECT_EQ(I18n::Instance().__("{0} coins", c.arguments), c.expected);
    EXPECT_EQ(I18n::Instance().GetCountAmount({FormatArgument(2.5)}), 2); // halves to even
    EXPECT_EQ(I18n::Instance().GetCountAmount({FormatArgument(3.5)}), 4);
    // 1 << 40 has only zeros in its low 32 bits, so narrowing it to a 32-bit int would give 0 and
    // select the zero form. The expected 2 keeps such large counts plural.
    EXPECT_EQ(I18n::Instance().GetCountAmount({FormatArgument(int64_t{1} << 40)}), 2);
}

TEST_F(LocaleFilesTest, MissingKeyAnswersTheKeyUnformattedAndLogs) {
    I18n::Configure("Locales/", "en", true, {"en", "cn"});
    engine::LogCapture log;
    // The key comes back before any formatting, so {0} stays in place although an argument was
    // passed.
    EXPECT_EQ(I18n::Instance().__("Score {0}", {FormatArgument(3)}), "Score {0}");
    EXPECT_TRUE(log.Contains("Missing translation for: Score {0}"));

    I18n::Configure({}, {}, false, {});
    // Clearing after Configure leaves only what the next lookup logs. With the third argument
    // false, a miss still answers the key but writes no line.
    log.Clear();
    EXPECT_EQ(I18n::Instance().__("Score"), "Score");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LocaleFilesTest, UnsupportedLocaleKeepsTheTableAndLogs) {
    I18n::Configure("Locales/", "en", true, {"en", "cn"});
    engine::LogCapture log;
    I18n::SetLocale("fr");
    EXPECT_TRUE(log.Contains("Missing: locale [fr] not found in supported list"));
    // The refused switch leaves the English table loaded, so lookups go on working.
    EXPECT_EQ(I18n::Instance().__("Play"), "Play");
}

TEST_F(LocaleFilesTest, DeviceLanguagePicksTheSetAndTheCodeIsStored) {
    DeviceLanguage::Set(SystemLanguage::ChineseSimplified);
    engine::LogCapture log;
    I18NManager* manager = Manager();
    EXPECT_EQ(manager->ActiveLanguage.LanguageString, "cn");
    EXPECT_TRUE(log.Contains("Set language : cn"));
    EXPECT_EQ(engine::Preferences::GetString("Language"), "cn");
    EXPECT_TRUE(manager->TranslateNeeded());
    EXPECT_EQ(manager->GetTranslation("Next Level"), "下一关");

    // A restart on another device language ignores the stored code.
    engine::Preferences::Reset();
    EXPECT_EQ(engine::Preferences::GetString("Language"), "cn"); // written to the file
}

TEST_F(LocaleFilesTest, UnlistedDeviceLanguageShowsTheDefaultAsWrittenWithPlainReplacement) {
    DeviceLanguage::Set(SystemLanguage::Korean);
    I18NManager* manager = Manager();
    EXPECT_EQ(manager->ActiveLanguage.LanguageString, "en");
    EXPECT_FALSE(manager->TranslateNeeded());
    // No table is consulted here: each {n} is replaced wherever it occurs, so {0} is filled twice.
    EXPECT_EQ(manager->GetTranslation("Stage {0} of {1}: {0}", {FormatArgument(2), FormatArgument(9)}),
              "Stage 2 of 9: 2");
    // Only the exact text {0} is matched. {0:D3} does not contain it and stays, while {{0}} does
    // and becomes {5} with its outer braces kept.
    EXPECT_EQ(manager->GetTranslation("{0:D3} {{0}}", {FormatArgument(5)}), "{0:D3} {5}"); // no formats, no brace escapes
}

TEST_F(LocaleFilesTest, DefaultLanguageIsLookedUpWhenAsked) {
    DeviceLanguage::Set(SystemLanguage::English);
    // Passing true sends even the default language through the table. That is what yields the
    // singular "1 coin"; plain replacement would give "1 coins".
    I18NManager* manager = Manager(true);
    EXPECT_TRUE(manager->TranslateNeeded());
    EXPECT_EQ(manager->GetTranslation("{0} coins", {FormatArgument(1)}), "1 coin");
}

TEST_F(LocaleFilesTest, LaterSetForTheSameDeviceLanguageWins) {
    DeviceLanguage::Set(SystemLanguage::Chinese);
    I18NManager* manager = Manager(false, {Set(SystemLanguage::English, "en"), Set(SystemLanguage::Chinese, "en"),
                                           Set(SystemLanguage::Chinese, "cn")});
    EXPECT_EQ(manager->ActiveLanguage.LanguageString, "cn");
    // One code per set, in list order and with duplicates kept, so two sets sharing "en" appear
    // twice.
    EXPECT_EQ(I18n::Locales(), (std::vector<std::string>{"en", "en", "cn"}));
}

TEST_F(LocaleFilesTest, TextTranslatesAtStartAndSwitchesItsFontOnce) {
    DeviceLanguage::Set(SystemLanguage::ChineseSimplified);
    // Any engine object can serve as the font, because the test compares only the pointer.
    auto* font = SceneObject::Create("Font");
    LanguageSet chinese = Set(SystemLanguage::ChineseSimplified, "cn");
    chinese.HasSpecialFont = true;
    chinese.SpecialFont = font;
    Manager(false, {Set(SystemLanguage::English, "en"), chinese});

    SceneObject* object = SceneObject::Create("Title");
    auto* label = object->AddComponent<Label>();
    label->value = "Restart";
    object->AddComponent<velmor::I18NText>();
    // The label is translated during this frame, so the manager, label and key text must all be in
    // place before it.
    engine::Application::Step(0.02f);
    EXPECT_EQ(label->value, "重新开始");
    EXPECT_EQ(label->font, font);

    SceneObject* bare = SceneObject::Create("Bare");
    engine::LogCapture log;
    // There is no ITextComponent beside this one, so SetText has nothing to write to and logs the
    // object's name instead.
    bare->AddComponent<velmor::I18NText>()->SetText("Play");
    EXPECT_TRUE(log.Contains("Please add any textmesh component to Bare . I18NText component needs it"));
}

// The variable's text as a translated pattern when the language needs it,
// else plainly, and again on each change of the variable.
TEST_F(LocaleFilesTest, IntTextTranslatesAsAPatternOrShowsPlainly) {
    auto* boardKey = engine::DataAsset::Create<kestrun::BlackboardKey>();
    boardKey->SetVariableConfigKeyID("Main");
    boardKey->SetName("Main");
    auto* board = SceneObject::Create("MainBoard")->AddComponent<kestrun::VariableBlackboard>();
    // The text component finds its variable in two steps: boardKey leads to the board in the
    // global keeper, then coins leads to the value on that board.
    kestrun::GlobalBlackboardKeeper::Add(boardKey, board);
    auto* coins = engine::DataAsset::Create<kestrun::intCVK>();
    coins->SetOwnID("coins");
    coins->SetName("coins");
    board->SetValueOrCreateNewAndSet(*coins, engine::Boxed::Of(1));
    // Both passes start from the value 1, where the two modes differ: the pattern "{0} coins" has
    // a singular form, while plain display joins the number and the suffix.
    for (bool translate : {true, false}) {
        DeviceLanguage::Set(SystemLanguage::English);
        I18NManager* manager = Manager(translate);
        ASSERT_EQ(I18NManager::Instance(), manager);
        SceneObject* object = SceneObject::Create("Coins");
        auto* label = object->AddComponent<Label>();
        object->AddComponent<velmor::I18NText>();
        auto* text = object->AddComponent<velmor::SetIntValueTextWithI18N>();
        text->intVariableData().Key = coins;
        text->intVariableData().IsGlobal = true;
        text->intVariableData().BlackboardKey = boardKey;
        text->Suffix = " coins";
        // Called directly, with no frame run, so the label must be filled by this call alone.
        text->OnApplicationPrepare(false);
        EXPECT_EQ(label->value, translate ? "1 coin" : "1 coins");
        // The label is checked right after this without a frame, so the change has to reach it
        // synchronously.
        board->Get(*coins, false)->SetValue(3);
        EXPECT_EQ(label->value, "3 coins");
        engine::Object::DestroyImmediate(object);
        board->Get(*coins, false)->SetValue(1); // a destroyed text no longer listens
        // Each pass builds its own manager; this one has to go so that Instance() answers the new
        // one next time.
        engine::Object::DestroyImmediate(manager->sceneObject());
    }
    // The keeper is global and would otherwise carry this board into later tests.
    kestrun::GlobalBlackboardKeeper::Remove(boardKey);
}

TEST(CompositeFormat, FillsIndexesAlignmentsAndFormatsAndRefusesBadPatterns) {
    const FormatArguments args = {FormatArgument(7), FormatArgument(1234.5), FormatArgument("ab"),
                                  FormatArgument(true)};
    EXPECT_EQ(velmor::CompositeFormat("{0}|{1}|{2}|{3}", args), "7|1234.5|ab|True");
    // D3 pads 7 to three digits and N1 groups thousands. F0 turns 1234.5 into 1234, the half going
    // to the even neighbour.
    EXPECT_EQ(velmor::CompositeFormat("{0:D3}|{1:N1}|{1:F0}|{0:X}", args), "007|1,234.5|1234|7");
    // A positive width aligns right and a negative one left, both padding "ab" to four characters;
    // doubled braces come out single.
    EXPECT_EQ(velmor::CompositeFormat("[{2,4}][{2,-4}]{{x}}", args), "[  ab][ab  ]{x}");
    // The least integer has no positive twin: its digits come from the unsigned magnitude.
    EXPECT_EQ(velmor::CompositeFormat("{0:D}|{1:D3}", {FormatArgument(std::numeric_limits<int64_t>::min()),
                                                      FormatArgument(int64_t{-5})}),
              "-9223372036854775808|-005");

    engine::LogCapture log;
    // The four arguments have indexes 0 to 3, so 4 is out of range. This, the unclosed brace and
    // the stray closing brace each return the pattern unchanged and log one error, hence the count
    // of 3.
    EXPECT_EQ(velmor::CompositeFormat("{4}", args), "{4}");
    EXPECT_EQ(velmor::CompositeFormat("{0", args), "{0");
    EXPECT_EQ(velmor::CompositeFormat("a}b", args), "a}b");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

} // namespace
