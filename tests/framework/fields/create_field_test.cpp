// Single-value create fields: creating and installing a variable under the
// create options, by object identity, for the common form and its
// variants; the unset-key report; the authoring colours.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/finders/variable_finder.h"
#include "framework/fields/create_fields/collection_create_fields.h"
#include "framework/fields/create_fields/variable_create_field.h"
#include "framework/fields/create_fields/variable_create_field_variants.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "framework/variables/core/typed_variable.h"
#include "tests/framework/blackboards/blackboard_test_support.h"

namespace kestrun {
namespace {

using engine::Color;
using engine::LogCapture;
using test_support::Holding;
using test_support::ListedBlackboard;
using test_support::MakeBoard;
using test_support::MakeKey;
using Options = VariableCreateOptions;

// Covers create fields that hold a single value: the variable they build, what an install leaves
// on the blackboard and what it returns. A table of cases runs three template forms of the field
// through one Install helper and judges each result by object identity as well as by value. The
// tests after it deal with an unset key, keys reached through a finder, repeated installs,
// delegated writes, conversion and option flags. The last test checks the colours a field reports
// for its state. Log captures are opened just before the calls under test, so they hold only what
// those calls wrote.
constexpr Options kNone{};
constexpr Options kGlobal = Options::Global;
constexpr Options kRuntime = Options::Runtime;
constexpr Options kOverride = Options::CanOverrideWhenExists;

// Whole tenths of the authored number: the four-parameter form's converter.
struct TenthsConverter final : IInitialVariableValueConverter<int, float> {
    // An authored 50 becomes 5.0, so the converted form starts at the same value as the other two.
    float GetInitialValue(int tenths) const override { return static_cast<float>(tenths) / 10.0f; }
};

// The three forms, each set to start its variable at 5.
enum class Form { Common, Subclass, Converted };

// The text becomes part of the generated test names, where GoogleTest accepts only letters, digits
// and underscores. The switch has no default, so a compiler that checks enum switches can point
// out a Form that was added without a name.
const char* FormName(Form form) {
    switch (form) {
        case Form::Common: return "common";
        case Form::Subclass: return "subclass";
        case Form::Converted: return "converted";
    }
    return "";
}

// The forms are unrelated template types, so each branch builds its own field. The field lives
// only for the call, and the returned shared pointer does not depend on it. The override value is
// passed every time; overrideInitial alone says whether it is asked for.
std::shared_ptr<IVariable<float>> Install(Form form, floatCVK* key, Options options, bool overrideInitial,
                                          IVariableBlackboard& board) {
    // The numbers are chosen to tell sources apart: 9 is the override, 5 the initial value, 1 what
    // a present variable held before, and 0 what a new variable has when the initial value is held
    // back.
    constexpr float kOverrideValue = 9.0f;
    switch (form) {
        case Form::Common: {
            VariableCreateField<floatCVK, float> field;
            field.Key = key;
            field.InitialValue = 5.0f;
            field.CreateOptions = options;
            return field.InstallVariableTo(board, overrideInitial, kOverrideValue);
        }
        case Form::Subclass: {
            // The third template argument selects another form of the field, although it is float
            // like the second. The table below shows how its results differ from the common form.
            VariableCreateField<floatCVK, float, float> field;
            field.Key = key;
            field.InitialValue = 5.0f;
            field.CreateOptions = options;
            return field.InstallVariableTo(board, overrideInitial, kOverrideValue);
        }
        case Form::Converted: {
            VariableCreateField<floatCVK, float, int, TenthsConverter> field;
            field.Key = key;
            // This is given in tenths, since the converter divides by ten. The override is still
            // passed as a plain 9.0f.
            field.InitialValue = 50;
            field.CreateOptions = options;
            return field.InstallVariableTo(board, overrideInitial, kOverrideValue);
        }
    }
    return nullptr;
}

// What the install answered.
enum class Result {
    Nothing,  // null, the blackboard unchanged
    Present,  // the variable the blackboard already held
    New,      // a new variable, now held by the blackboard
    Detached, // a new variable whose value the held one took
};

struct InstallCase {
    Form form;
    bool present; // the blackboard holds the key with 1 before
    Options options;
    bool overrideInitial; // asks for 9
    Result result;
    float held; // the value of the blackboard's variable afterwards
    // Expected for both ImportFromGlobalBlackboard and IsImportable. It is looked at only for
    // Result::New; in other rows it has no effect.
    bool importFlags;
};

class CreateFieldInstallTest : public ::testing::TestWithParam<InstallCase> {};

TEST_P(CreateFieldInstallTest, InstallsByTheOptions) {
    const InstallCase& c = GetParam();
    auto* speed = MakeKey<floatCVK>("speed");
    // Made for every case but added to the blackboard only when the case asks for a present key.
    // The results that expect the old variable compare against this pointer.
    auto before = Holding(1.0f);
    auto* board = MakeBoard("Board", [&](ListedBlackboard& b) {
        if (c.present) b.Add(*speed, before);
    });

    LogCapture log;
    const std::shared_ptr<IVariable<float>> result = Install(c.form, speed, c.options, c.overrideInitial, *board);
    const std::shared_ptr<IVariable<>> held = board->GetBoxed(*speed);

    // A variable has to be on the blackboard in every case, so a row that expects Nothing makes
    // sense only with present set to true.
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<IVariable<float>>(held)->Value(), c.held);
    switch (c.result) {
        case Result::Nothing:
            EXPECT_EQ(result, nullptr);
            EXPECT_EQ(held.get(), before.get());
            break;
        case Result::Present:
            EXPECT_EQ(result.get(), before.get());
            EXPECT_EQ(held.get(), before.get());
            break;
        case Result::New:
            ASSERT_NE(result, nullptr);
            // Both sides are brought to the untyped base, so the comparison asks whether they are
            // one object.
            EXPECT_EQ(held, std::static_pointer_cast<IVariable<>>(result));
            EXPECT_EQ(result->ImportFromGlobalBlackboard(), c.importFlags);
            EXPECT_EQ(result->IsImportable(), c.importFlags);
            break;
        case Result::Detached:
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(held.get(), before.get());
            // The caller gets a variable that is not on the blackboard. Writing to it later would
            // not be a write to the held variable; the two only agree in value after the install.
            EXPECT_NE(std::static_pointer_cast<IVariable<>>(result), held);
            EXPECT_EQ(result->Value(), c.held);
            break;
    }
    // No row may log anything, including those where the install returns null. A present key that
    // may not be overridden is a normal outcome here, not an error.
    EXPECT_TRUE(log.Lines().empty());
}

// The difference between the forms shows on a present key with the override option. With 9 asked
// for, the common form still writes 5 into the held variable and returns it, while the subclass
// form writes 9 and returns a separate variable. With Runtime added and 9 not asked for, the
// subclass form's fresh variable starts at 0, so the held value goes from 1 to 0. With an absent
// key and Global, the common form starts at 0 and the variants at 5.
INSTANTIATE_TEST_SUITE_P(
    Matrix, CreateFieldInstallTest,
    ::testing::Values(
        // The common form: Global and Runtime hold the initial value back,
        // a present key is left alone unless it may be overridden, and then
        // it takes InitialValue whatever else is asked.
        InstallCase{Form::Common, false, kNone, false, Result::New, 5.0f, false},
        InstallCase{Form::Common, false, kNone, true, Result::New, 9.0f, false},
        InstallCase{Form::Common, false, kGlobal, false, Result::New, 0.0f, true},
        InstallCase{Form::Common, false, kGlobal, true, Result::New, 9.0f, true},
        InstallCase{Form::Common, false, kRuntime, false, Result::New, 0.0f, false},
        InstallCase{Form::Common, false, kRuntime, true, Result::New, 9.0f, false},
        InstallCase{Form::Common, false, kOverride, false, Result::New, 5.0f, false},
        InstallCase{Form::Common, true, kNone, false, Result::Nothing, 1.0f, false},
        InstallCase{Form::Common, true, kNone, true, Result::Nothing, 1.0f, false},
        InstallCase{Form::Common, true, kGlobal, false, Result::Nothing, 1.0f, false},
        InstallCase{Form::Common, true, kOverride, false, Result::Present, 5.0f, false},
        InstallCase{Form::Common, true, kOverride, true, Result::Present, 5.0f, false},
        InstallCase{Form::Common, true, kOverride | kGlobal, false, Result::Present, 5.0f, false},
        InstallCase{Form::Common, true, kOverride | kRuntime, true, Result::Present, 5.0f, false},
        // The variants: only Runtime holds the initial value back, and an
        // override builds a fresh variable whose value is copied in.
        InstallCase{Form::Subclass, false, kNone, false, Result::New, 5.0f, false},
        InstallCase{Form::Subclass, false, kGlobal, false, Result::New, 5.0f, true},
        InstallCase{Form::Subclass, false, kRuntime, false, Result::New, 0.0f, false},
        InstallCase{Form::Subclass, false, kRuntime, true, Result::New, 9.0f, false},
        InstallCase{Form::Subclass, true, kNone, true, Result::Nothing, 1.0f, false},
        InstallCase{Form::Subclass, true, kOverride, false, Result::Detached, 5.0f, false},
        InstallCase{Form::Subclass, true, kOverride, true, Result::Detached, 9.0f, false},
        InstallCase{Form::Subclass, true, kOverride | kRuntime, false, Result::Detached, 0.0f, false},
        InstallCase{Form::Converted, false, kNone, false, Result::New, 5.0f, false},
        InstallCase{Form::Converted, false, kGlobal, false, Result::New, 5.0f, true},
        InstallCase{Form::Converted, false, kRuntime, false, Result::New, 0.0f, false},
        InstallCase{Form::Converted, true, kNone, false, Result::Nothing, 1.0f, false},
        InstallCase{Form::Converted, true, kOverride | kGlobal, false, Result::Detached, 5.0f, false}),
    [](const ::testing::TestParamInfo<InstallCase>& info) {
        // Many rows share a form, so the index is added to keep the names unique, as in common_0
        // and common_1. Inserting a row renumbers the ones after it.
        return std::string(FormName(info.param.form)) + "_" + std::to_string(info.index);
    });

// --- around the install

class CreateFieldTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one gets its key from a fresh
    // MakeKey call.
    floatCVK* speed = MakeKey<floatCVK>("speed");
};

TEST_F(CreateFieldTest, AnUnsetKeyIsReportedUnlessIgnorable) {
    struct Case {
        Options options;
        bool logged;
    };
    // The third case shows that a different option does not silence the report; of the options
    // tried here, only Ignorable does.
    for (const Case& c : {Case{kNone, true}, Case{Options::Ignorable, false}, Case{kOverride, true}}) {
        // The blackboard's name is part of the expected message, so the two have to change
        // together.
        auto* board = MakeBoard("Hud");
        VariableCreateField<floatCVK, float> common;
        common.CreateOptions = c.options;
        VariableCreateField<floatCVK, float, int, TenthsConverter> converted;
        converted.CreateOptions = c.options;
        VariableCreateFieldList<ListVector3CVK, engine::Vector3> list;
        list.CreateOptions = c.options;

        LogCapture log;
        EXPECT_EQ(common.InstallVariableTo(*board, false, 0.0f), nullptr);
        EXPECT_EQ(converted.InstallVariableTo(*board, false, 0.0f), nullptr);
        list.InstallVariableTo(*board);
        common.SetInitialValueAndInstallTo(3.0f, *board);

        // This constructor takes a count and a value: four copies of the message, or none. The
        // four match the four calls above, one line for each, with SetInitialValueAndInstallTo
        // among them.
        const std::vector<std::string> expected(c.logged ? 4 : 0, "Key is null! Hud ignoring this one!");
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), expected);
        // Whether the unset key was reported or not, nothing may have been added.
        EXPECT_TRUE(board->Variables().empty());
    }
}

TEST_F(CreateFieldTest, AKeyOnlyAFinderReachesCountsAsAbsent) {
    // Serves every key from another blackboard.
    class ServingFinder : public VariableFinder {
    public:
        // Has to be set before the first lookup, since both overrides use it without a check.
        IVariableBlackboard* serving = nullptr;
        bool FindTypedVariable(IVariableBlackboard&, const TypedKey& key, const void*& variable) override {
            // The result is passed out through the reference, and the return value says whether it
            // was found. Passing false asks the source blackboard only for what it holds itself.
            variable = serving->FindTyped(key, false);
            return variable != nullptr;
        }
        bool CanFindVariable(IVariableBlackboard&, const IVariableKeyProvider<>& key) override {
            return serving->HasKey(key, false);
        }
    };
    auto elsewhere = Holding(1.0f);
    auto* source = MakeBoard("Source", [&](ListedBlackboard& b) { b.Add(*speed, elsewhere); });
    auto* board = MakeBoard("Board", [&](ListedBlackboard& b) {
        b.sceneObject()->AddComponent<ServingFinder>()->serving = source;
        // Registers the component created on the line above, which already has its source set.
        b.VariableFinders().emplace_back(b.sceneObject()->GetComponent<ServingFinder>());
    });
    // Confirms the setup first: the key can be reached from this blackboard, though only through
    // the finder. Without this the test could pass with a finder that serves nothing.
    ASSERT_TRUE(board->HasKey(*speed, true));

    VariableCreateField<floatCVK, float> field;
    field.Key = speed;
    field.InitialValue = 5.0f;
    const auto installed = field.InstallVariableTo(*board, false, 0.0f);

    ASSERT_NE(installed, nullptr);
    // A variable that only a finder reaches does not block the install and is not reused. The
    // blackboard gets its own variable, and the one elsewhere keeps its 1.
    EXPECT_NE(installed.get(), elsewhere.get());
    EXPECT_EQ(board->GetBoxed(*speed), std::static_pointer_cast<IVariable<>>(installed));
    EXPECT_EQ(elsewhere->Value(), 1.0f);
}

TEST_F(CreateFieldTest, OverridingTwiceGivesTheSameObjectAndValue) {
    auto before = Holding(1.0f);
    auto* board = MakeBoard("Board", [&](ListedBlackboard& b) { b.Add(*speed, before); });
    VariableCreateField<floatCVK, float> field;
    field.Key = speed;
    field.InitialValue = 5.0f;
    // Runtime holds the initial value back for a new variable, but an override of a present one
    // takes it anyway. That is why 5 is expected and not 0.
    field.CreateOptions = kOverride | kRuntime;

    const auto first = field.InstallVariableTo(*board, false, 0.0f);
    const auto second = field.InstallVariableTo(*board, false, 0.0f);
    EXPECT_EQ(first.get(), before.get());
    // The second install finds the result of the first and returns the same variable, so repeating
    // it neither replaces the object nor changes the value.
    EXPECT_EQ(second.get(), before.get());
    EXPECT_EQ(before->Value(), 5.0f);
}

TEST_F(CreateFieldTest, SetInitialValueAndInstallWritesTheInstalledVariableOnly) {
    auto* board = MakeBoard("Board");
    VariableCreateField<floatCVK, float> field;
    field.Key = speed;
    field.InitialValue = 5.0f;

    field.SetInitialValueAndInstallTo(7.0f, *board);
    // The 7 goes to the installed variable alone. The field keeps 5, so a later install from it
    // would start from 5 again.
    EXPECT_EQ(board->Get<float>(*speed, false)->Value(), 7.0f);
    EXPECT_EQ(field.InitialValue, 5.0f);

    // Present and not overridable: nothing changes, nothing is logged.
    LogCapture log;
    // The key is now present and may not be overridden, so the 8 is dropped without a message.
    field.SetInitialValueAndInstallTo(8.0f, *board);
    EXPECT_EQ(board->Get<float>(*speed, false)->Value(), 7.0f);
    EXPECT_TRUE(log.Lines().empty());

    // Unlike the combined call, this one changes the field itself.
    field.SetInitialValue(6.0f);
    EXPECT_EQ(field.InitialValue, 6.0f);
}

// --- delegation

// Records the values that reach the delegated set.
class DelegationProbe : public CustomVariable<float> {
public:
    // Notes the value and then passes the call on to the base class, so the variable still behaves
    // as usual and Value() can be checked as well.
    VariableDelegateResult<float>& SetValueDelegated(float value, bool sendEqualization, bool sendTag,
                                                     const std::string& tag) override {
        delegated.push_back(value);
        return CustomVariable<float>::SetValueDelegated(value, sendEqualization, sendTag, tag);
    }
    std::vector<float> delegated;
};

class ProbeKey : public floatCVK {
public:
    // This is the hook through which the key supplies the variable object. Fields using this key
    // thus get a probe, which the cast in the test below relies on.
    std::shared_ptr<CustomVariable<float>> CreatePreconfiguredType() const override {
        return std::make_shared<DelegationProbe>();
    }
    static void Describe(engine::TypeBuilder<ProbeKey>& t) { t.Base<floatCVK>(); }
};

TEST_F(CreateFieldTest, ADelegatedFieldGivesItsInitialValueThroughTheDelegatedSet) {
    auto* key = MakeKey<ProbeKey>("probe");
    VariableCreateField<ProbeKey, float> field;
    field.Key = key;
    field.InitialValue = 4.0f;

    for (bool delegated : {false, true}) {
        field.CreateOptions = delegated ? Options::AllMustBeDelegated : kNone;
        // A new blackboard for each round keeps the key absent. On the old one it would be
        // present, and the install would return null.
        auto* board = MakeBoard("Board");
        // Covers both ways to a new variable: created on its own, and created by an install.
        for (const auto& variable : {field.CreateVariable(), field.InstallVariableTo(*board, false, 0.0f)}) {
            auto* probe = dynamic_cast<DelegationProbe*>(variable.get());
            ASSERT_NE(probe, nullptr);
            EXPECT_EQ(probe->AllMustBeDelegated(), delegated);
            EXPECT_EQ(probe->Value(), 4.0f);
            // With the option set, the initial 4 arrives through the delegated set exactly once.
            // Without it the value is 4 as well, but nothing is recorded, so it was written by
            // another path.
            EXPECT_EQ(probe->delegated, delegated ? std::vector<float>{4.0f} : std::vector<float>{});
        }
    }
}

// --- the four-parameter form's converter

TEST_F(CreateFieldTest, AKeyAssetStartsAStringVariableWithItsIdAndNoKeyKeepsTheDefault) {
    auto* title = MakeKey<stringCVK>("title");
    auto* asset = engine::DataAsset::Create<GenericKey>();
    asset->SetID("level-7");
    // The authored type is a reference to a key asset while the variable holds a string. The
    // converter bridges the two by taking the asset's ID.
    VariableCreateField<stringCVK, std::string, engine::Ref<GenericKey>, GenericKeyToStringConverter> field;
    field.Key = title;

    field.InitialValue = asset;
    EXPECT_EQ(field.CreateVariable()->Value(), "level-7");

    LogCapture log;
    // Without an asset there is no ID to read. The variable stays an empty string, and this counts
    // as a valid setup, so nothing is logged.
    field.InitialValue = nullptr;
    EXPECT_EQ(field.CreateVariable()->Value(), "");
    EXPECT_TRUE(log.Lines().empty());
}

// --- options

TEST_F(CreateFieldTest, TheIgnorableSetterTouchesOnlyItsFlag) {
    struct Case {
        Options start;
        bool on;
        Options expected;
    };
    // Two unrelated flags that have to survive both switching on and switching off. By the stored
    // values this is 2 + 64 = 66, and 74 with Ignorable added.
    const Options others = kGlobal | Options::MustHaveInitialValue;
    // Switching on a flag that is already on, or off one that is already off, has to change
    // nothing. A setter that merely toggled the bit would fail these cases.
    for (const Case& c : {Case{kNone, true, Options::Ignorable}, Case{Options::Ignorable, true, Options::Ignorable},
                          Case{Options::Ignorable, false, kNone}, Case{kNone, false, kNone},
                          Case{others, true, others | Options::Ignorable},
                          Case{others | Options::Ignorable, false, others}}) {
        VariableCreateField<floatCVK, float> field;
        field.CreateOptions = c.start;
        field.SetIgnorable(c.on);
        EXPECT_EQ(field.CreateOptions, c.expected);
        EXPECT_EQ(field.Ignorable(), c.on);
    }
}

// Each option is a single bit, so options combine without overlap: CanOverrideWhenExists | Runtime
// is 32 + 4 = 36. Renumbering one would change the meaning of values already stored as numbers.
TEST_F(CreateFieldTest, TheFlagsHaveTheirStoredValues) {
    EXPECT_EQ(static_cast<int32_t>(Options::Global), 2);
    EXPECT_EQ(static_cast<int32_t>(Options::Runtime), 4);
    EXPECT_EQ(static_cast<int32_t>(Options::Ignorable), 8);
    EXPECT_EQ(static_cast<int32_t>(Options::AllMustBeDelegated), 16);
    EXPECT_EQ(static_cast<int32_t>(Options::CanOverrideWhenExists), 32);
    EXPECT_EQ(static_cast<int32_t>(Options::MustHaveInitialValue), 64);
}

// --- authoring colours

TEST(CreateFieldColorTest, ColoursFollowTheKeyTheOptionsAndTheInitialValue) {
    const Color green{0, 1, 0, 1}, red{1, 0, 0, 1}, white{1, 1, 1, 1}, yellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    const Color paleGreen{0.5f, 1, 0.5f, 1}, seaGreen{0.3f, 1, 0.8f, 1};
    auto* key = MakeKey<ListfloatCVK>("weights");
    const auto filled = std::make_shared<std::vector<float>>(std::vector<float>{1.0f});
    // An empty list and a null pointer are different cases here. The empty one is a value that is
    // present but has no items, and it gets other colours than null does.
    const auto empty = std::make_shared<std::vector<float>>();
    const Options must = Options::MustHaveInitialValue, ignorable = Options::Ignorable;

    // One row sets up a field and gives the three colours expected from it: for the Ignorable
    // option, for the key and for the initial value.
    struct Case {
        bool keySet;
        Options options;
        std::shared_ptr<std::vector<float>> initial;
        Color ignorableColor, validate, validateValue;
    };
    // The key colour is pale green with a key; without one it is red, or yellow if ignorable. For
    // the value, a filled list is sea green. Null is red, which Ignorable softens to yellow unless
    // an initial value is required. An empty list is yellow when a value is required and sea green
    // otherwise. With Runtime or Global, null is pale green, even where a value is required, which
    // fits an initial value that is held back.
    const Case cases[] = {
        {true, kNone, filled, white, paleGreen, seaGreen},
        {false, kNone, filled, white, red, seaGreen},
        {false, ignorable, filled, yellow, yellow, seaGreen},
        {true, kNone, nullptr, white, paleGreen, red},
        {true, ignorable, nullptr, yellow, paleGreen, yellow},
        {true, must | ignorable, nullptr, yellow, paleGreen, red},
        {true, must, empty, white, paleGreen, yellow},
        {true, kNone, empty, white, paleGreen, seaGreen},
        {true, must | kRuntime, nullptr, white, paleGreen, paleGreen},
        {true, kGlobal, nullptr, white, paleGreen, paleGreen},
    };
    for (const Case& c : cases) {
        VariableCreateField<ListfloatCVK, std::shared_ptr<std::vector<float>>> field;
        // Rows without a key leave the field's Key as it was constructed, which is the unset state
        // under test.
        if (c.keySet) field.Key = key;
        field.CreateOptions = c.options;
        field.InitialValue = c.initial;
        EXPECT_EQ(field.GetIgnorableColor(), c.ignorableColor);
        EXPECT_EQ(field.GetValidateColor(), c.validate);
        EXPECT_EQ(field.GetValidateColorValue(), c.validateValue);
    }

    // A value type only knows "no initial value allowed" and "fine".
    VariableCreateField<floatCVK, float> number;
    number.CreateOptions = must | ignorable;
    // The options that turn a null list red make no difference here, because a float has no unset
    // state and always counts as a value.
    EXPECT_EQ(number.GetValidateColorValue(), seaGreen);

    // The variants and the collection forms: green or pale green with a key, red without.
    VariableCreateField<floatCVK, float, float> variant;
    VariableCreateFieldList<ListVector3CVK, engine::Vector3> list;
    EXPECT_EQ(variant.GetValidateColor(), red);
    EXPECT_EQ(list.GetValidateColor(), red);
    // The same two fields are asked again once they have a key, so the colour has to follow the
    // current key and not an earlier answer. The shades differ as well: the variant turns green,
    // the list pale green.
    variant.Key = MakeKey<floatCVK>("speed");
    list.Key = MakeKey<ListVector3CVK>("path");
    EXPECT_EQ(variant.GetValidateColor(), green);
    EXPECT_EQ(list.GetValidateColor(), paleGreen);
}

} // namespace
} // namespace kestrun
