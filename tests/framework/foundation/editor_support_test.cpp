/*
 * Covers the support code for editing: DisableIf conditions, combinable attributes, notes, the
 * editor object container, automatable lists and the list filter. Attribute tests build plain
 * values, while the container and automatable tests use a fixture that turns play mode off,
 * because those components remove themselves when they awake in play. Failures surface in two
 * ways: bad attribute arguments throw an ArgumentError, whose text ErrorOf returns, whereas
 * lookups that miss, early reads and endless lists are logged and read back through LogCapture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/types/boxed.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/foundation/editor/combinable_property_attribute.h"
#include "framework/foundation/editor/description_note.h"
#include "framework/foundation/editor/disable_if.h"
#include "framework/foundation/editor/editor_object_container.h"
#include "framework/foundation/editor/inspector_attributes.h"
#include "framework/foundation/extensions/k_validate_util.h"
#include "framework/foundation/editor/template_automatable.h"

namespace kestrun {
namespace {

using engine::Boxed;
using engine::LogCapture;
using engine::LogLevel;

enum class Mode { Off, On };

// Takes a plain function pointer, so the lambdas passed in cannot capture anything. Other
// exception types are not caught here and fail the test; "no error" matches none of the expected
// texts, so a constructor that accepts bad input fails it too.
std::string ErrorOf(void (*make)()) {
    try {
        make();
    } catch (const engine::ArgumentError& e) {
        return e.what();
    }
    return "no error";
}

TEST(DisableIfAttributes, NeedExactlyOneComparisonValue) {
    // An empty Boxed means "not given". Two values here and none in the next line break the same
    // rule and so give the same text.
    EXPECT_EQ(ErrorOf([] { DisableIf("_a", Boxed::Of(true), Boxed::Of(false)); }),
              DisableIfBase::kExactlyOneError);
    EXPECT_EQ(ErrorOf([] { DisableIf("_a", Boxed{}, Boxed{}); }), DisableIfBase::kExactlyOneError);
    EXPECT_EQ(ErrorOf([] { DisableIfAny({"_a", "_b"}, Boxed{}); }), DisableIfBase::kExactlyOneError);
    EXPECT_EQ(std::string(DisableIfBase::kExactlyOneError), "Must specify exactly one of 'equalTo' or 'notEqualTo'.");
}

TEST(DisableIfAttributes, AcceptOnlyBoolOrEnumValues) {
    // One value is given, so the count rule is met and the refusal comes from its kind: an int
    // here, a string in the next check.
    EXPECT_EQ(ErrorOf([] { DisableIf("_a", Boxed::Of(3)); }), DisableIfBase::kValueKindError);
    EXPECT_EQ(ErrorOf([] { DisableIfAll({"_a", "_b"}, Boxed{}, Boxed::Of(std::string("x"))); }),
              DisableIfBase::kValueKindError);
    EXPECT_EQ(std::string(DisableIfBase::kValueKindError),
              "Only values of bool or Enum are allowed in comparisons using DisableIf.");
}

TEST(DisableIfAttributes, StoreTheConditionData) {
    const DisableIf equal("_flag", Boxed::Of(true));
    // disableResult records which slot the value came from: true for equalTo, as here, and false
    // for notEqualTo, as with `any` below. The value itself lands in testValue in both cases.
    EXPECT_TRUE(equal.disableResult);
    EXPECT_TRUE(equal.isAndOperation);
    EXPECT_EQ(equal.propertyNames, std::vector<std::string>{"_flag"});
    EXPECT_TRUE(equal.testValue.Unbox<bool>());

    engine::RegisterEnum<Mode>({{"Off", 0}, {"On", 1}});
    const DisableIfAny any({"_a", "_b", "_c"}, Boxed{}, Boxed::Of(Mode::On));
    EXPECT_FALSE(any.disableResult);
    EXPECT_FALSE(any.isAndOperation);
    EXPECT_EQ(any.testValue.Unbox<Mode>(), Mode::On);
    EXPECT_EQ(any.Role(), DrawerRole::Disabler);

    EXPECT_TRUE(DisableIfAll({"_a", "_b"}, Boxed::Of(false)).isAndOperation);
    // The forms that take several properties refuse a list with a single name.
    EXPECT_THROW(DisableIfAll({"_a"}, Boxed::Of(false)), engine::ArgumentError);
}

TEST(CombinableAttributes, ReadingBeforeInitLogsAndStillAnswers) {
    LogCapture log;
    MinValue limit(0.5f);
    // Reading before Init does not throw: it logs the error and answers null, so a caller still
    // has to handle null.
    EXPECT_EQ(limit.fieldInfo(), nullptr);
    EXPECT_TRUE(log.Contains(CombinablePropertyAttribute::kNotInitializedError));

    log.Clear();
    engine::FieldInfo field;
    field.name = "_speed";
    limit.Init(&field, {});
    // From Init on the same read gives the field and logs nothing, even though the list of targets
    // is empty.
    EXPECT_EQ(limit.fieldInfo(), &field);
    EXPECT_TRUE(limit.targets().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(CombinableAttributes, CarryTheirArguments) {
    const CurveBoundsAttribute sized(2.0f, 3.0f);
    // The form with two arguments sets width and height and leaves the origin at zero; the form
    // with four takes x and y first.
    EXPECT_EQ(sized.bounds.x, 0.0f);
    EXPECT_EQ(sized.bounds.width, 2.0f);
    EXPECT_EQ(sized.bounds.height, 3.0f);
    EXPECT_EQ(CurveBoundsAttribute(1.0f, -1.0f, 2.0f, 3.0f).bounds.y, -1.0f);
    EXPECT_FALSE(MinMax(0.0f, 1.0f).isInt);
    // The literal types choose the constructor, so 0 and 10 mark the range as whole numbers, while
    // 0.0f and 1.0f do not. The limits are stored as floats either way.
    EXPECT_TRUE(MinMax(0, 10).isInt);
    EXPECT_EQ(MinMax(0, 10).max, 10.0f);
    EXPECT_EQ(Incrementable::BUTTON_WIDTH, 20.0f);
    EXPECT_EQ(Incrementable().Role(), DrawerRole::AdditiveAfter);
    EXPECT_EQ(MaxValue(4.0f).Role(), DrawerRole::Constrainer);
}

TEST(DescriptionNoteValue, DefaultsToHalfTransparentWhite) {
    const engine::Color color = DescriptionNote("read me").GetNoteColor();
    EXPECT_EQ(color.r, 1.0f);
    EXPECT_EQ(color.g, 1.0f);
    EXPECT_EQ(color.b, 1.0f);
    EXPECT_EQ(color.a, 0.5f);
    DescriptionNote red("warn", engine::Color::Red());
    // Green is 0 in red but 1 in the default white, so this shows that the colour passed in
    // replaced the default.
    EXPECT_EQ(red.GetNoteColor().g, 0.0f);
    red.SetNoteColor(engine::Color::Blue());
    EXPECT_EQ(red.GetNoteColor().b, 1.0f);
}

class EditorSupportTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::SetPlaying(false); }
    // Play mode is global state. TearDown also runs after a failed assertion, so later tests find
    // it switched on again.
    void TearDown() override { engine::Application::SetPlaying(true); }
};

TEST_F(EditorSupportTest, ContainerReplacesAnEntryWithTheSameKey) {
    engine::SceneObject* holder = engine::SceneObject::Create("holder");
    auto* container = holder->AddComponent<EditorObjectContainer>();
    engine::SceneObject* first = engine::SceneObject::Create("first");
    engine::SceneObject* second = engine::SceneObject::Create("second");
    container->SetValue("door", first);
    // Both setters write to the same store, so this one replaces the entry made above instead of
    // adding a second.
    container->SetValueUser("door", second);
    ASSERT_EQ(container->Values.size(), 1u);
    EXPECT_EQ(container->GetValue<engine::SceneObject>("door"), second);
    EXPECT_EQ(container->Values[0].TypeName, "SceneObject");
}

TEST_F(EditorSupportTest, ContainerLogsMissesAndMismatches) {
    auto* container = engine::SceneObject::Create("holder")->AddComponent<EditorObjectContainer>();
    LogCapture log;
    EXPECT_EQ(container->GetValue<engine::SceneObject>("nothing"), nullptr);
    EXPECT_TRUE(log.Contains("nothing doesn't exist!"));

    engine::SceneObject* door = engine::SceneObject::Create("door");
    // Stores the Transform rather than its SceneObject, so that the stored type differs from the
    // one requested next.
    container->SetValue("door", door->transform());
    log.Clear();
    EXPECT_EQ(container->GetValue<engine::SceneObject>("door"), nullptr);
    EXPECT_TRUE(log.Contains("Object type mismatch with door being a Transform but requested is SceneObject"));
    // A base type is still handed out, after the mismatch line.
    log.Clear();
    EXPECT_EQ(container->GetValue<engine::Component>("door"), door->transform());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(EditorSupportTest, ContainerKeepsLists) {
    auto* container = engine::SceneObject::Create("holder")->AddComponent<EditorObjectContainer>();
    engine::SceneObject* a = engine::SceneObject::Create("a");
    engine::SceneObject* b = engine::SceneObject::Create("b");
    container->SetListValue<engine::SceneObject>("parts", {a});
    // Puts a Transform into a list of SceneObjects; adding does not check the element type.
    container->AddListValueUser("parts", b->transform());
    // Adding under an unknown key creates no list, which is why the count below stays at one.
    container->AddListValueUser("absent", b);
    ASSERT_EQ(container->ListValues.size(), 1u);
    EXPECT_EQ(container->ListValues[0].TypeName, "List`1");

    LogCapture log;
    const std::vector<engine::SceneObject*> parts = container->GetListValue<engine::SceneObject>("parts");
    // The entry of the wrong type comes back as null in its own place, so positions and length are
    // kept and callers must check each element.
    EXPECT_EQ(parts, (std::vector<engine::SceneObject*>{a, nullptr}));
    // Every list has the same short name, so the type check always passes.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    log.Clear();
    EXPECT_TRUE(container->GetListValue<engine::SceneObject>("absent").empty());
    EXPECT_TRUE(log.Contains("absent doesn't exist!"));
}

TEST_F(EditorSupportTest, EditorOnlyComponentsRemoveThemselvesInPlay) {
    // Undoes the fixture's setting, and must do so before the components are added, since they are
    // to awake in play mode.
    engine::Application::SetPlaying(true);
    engine::SceneObject* object = engine::SceneObject::Create("template");
    // Held as Refs because both components are gone after the step, and raw pointers could not be
    // tested then.
    engine::Ref<EditorObjectContainer> container = object->AddComponent<EditorObjectContainer>();
    engine::Ref<ListAutomatable> automatable = object->AddComponent<ListAutomatable>();
    engine::Application::Step(0.016f);
    EXPECT_FALSE(container);
    EXPECT_FALSE(automatable);

    engine::SceneObject* staying = engine::SceneObject::Create("kept");
    // Adding the component to an inactive object holds back its awakening, which leaves time to
    // set the flag below. On an active object the flag would come too late.
    staying->SetActive(false);
    auto* kept = staying->AddComponent<ListAutomatable>();
    kept->SetDontDestroyOnAwake(true);
    staying->SetActive(true);
    engine::Application::Step(0.016f);
    EXPECT_TRUE(kept->hasAwoken());
    EXPECT_TRUE(engine::Ref<ListAutomatable>(kept));
}

struct CountingAutomatable : TemplateAutomatable {
    // Counts how often OnRun was reached, so a skipped entry and a repeated one can both be told
    // from a single run.
    int runs = 0;
    void OnRun() override { ++runs; }
};

TEST_F(EditorSupportTest, AListRunsEveryOtherAutomatableOnceAndNotItself) {
    engine::SceneObject* object = engine::SceneObject::Create("template");
    auto* list = object->AddComponent<ListAutomatable>();
    auto* a = object->AddComponent<CountingAutomatable>();
    auto* b = object->AddComponent<CountingAutomatable>();
    list->Automatables() = {a, list, b};
    list->Run();
    EXPECT_EQ(a->runs, 1);
    EXPECT_EQ(b->runs, 1);
    // The list's own entry is taken out of the stored vector, not merely skipped, so three entries
    // become two.
    EXPECT_EQ(list->Automatables().size(), 2u);
}

TEST_F(EditorSupportTest, ListsThatReachEachOtherStop) {
    engine::SceneObject* object = engine::SceneObject::Create("template");
    auto* outer = object->AddComponent<ListAutomatable>();
    auto* inner = object->AddComponent<ListAutomatable>();
    auto* step = object->AddComponent<CountingAutomatable>();
    outer->Automatables() = {inner};
    // outer runs inner, and inner names outer again. That repeat is refused with one logged error
    // instead of recursing without end, and inner then carries on to `step`.
    inner->Automatables() = {outer, step};
    LogCapture log;
    outer->Run();
    EXPECT_EQ(step->runs, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(KValidateUtilTest, RemovesWhatIsNotTheTypeInOrder) {
    engine::SceneObject* a = engine::SceneObject::Create("a");
    engine::SceneObject* b = engine::SceneObject::Create("b");
    // Filtering for SceneObject drops the Transform and the null and keeps a and b in their order.
    std::vector<engine::Object*> list{a, a->transform(), nullptr, b};
    KValidateUtil::ValidateObjectListForType<engine::SceneObject>(list);
    EXPECT_EQ(list, (std::vector<engine::Object*>{a, b}));

    // The same filter on a vector of Refs, this time keeping the Transform and dropping both scene
    // objects.
    std::vector<engine::Ref<engine::Object>> refs{a->transform(), b, a};
    KValidateUtil::ValidateObjectListForType<engine::Transform>(refs);
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(refs[0].get(), a->transform());
}

} // namespace
} // namespace kestrun
