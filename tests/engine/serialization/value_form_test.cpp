// Round trips through the value form, and refusal of text that cannot be trusted.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/scene_object.h"
#include "engine/math/vector3.h"
#include "engine/serialization/asset_resolver.h"
#include "engine/serialization/saved_value.h"
#include "engine/serialization/value_form.h"

namespace {

using namespace engine;

// The interface is registered as well as its classes, because a list type such as List<IStep>
// names it in the text.
struct IStep {
    virtual ~IStep() = default;
    virtual int Weight() const = 0;
    static void Describe(TypeBuilder<IStep>& t) { t.Interface(); }
};

struct Wait : IStep {
    float seconds = 0;
    int Weight() const override { return 1; }
    // The string given to Field is the member name in the JSON, as in "seconds":2 further down, so
    // renaming it breaks stored text.
    static void Describe(TypeBuilder<Wait>& t) { t.Implements<IStep>().Field<&Wait::seconds>("seconds"); }
};

struct Jump : IStep {
    int height = 0;
    Ref<SceneObject> target;
    int Weight() const override { return 2; }
    static void Describe(TypeBuilder<Jump>& t) {
        t.Implements<IStep>().Field<&Jump::height>("height").Field<&Jump::target>("target");
    }
};

// A two-field struct used as a dictionary key, which a JSON object could not hold directly because
// its member names are strings. The tests need the equality operator to compare keys.
struct Key {
    int row = 0;
    int column = 0;
    friend bool operator==(const Key&, const Key&) = default;
    static void Describe(TypeBuilder<Key>& t) { t.ValueType().Field<&Key::row>("row").Field<&Key::column>("column"); }
};

// Being a DataAsset, it can carry a content path, and a reference to it is then written as that
// path.
class Token : public DataAsset {
public:
    int value = 0;
    static void Describe(TypeBuilder<Token>& t) { t.Base<DataAsset>().Field<&Token::value>("value"); }
};

// Covers both kinds of reference: refs holds objects that go into the side list, and token holds
// an asset written by path.
struct Holder {
    std::vector<Ref<Object>> refs;
    Ref<Token> token;
    static void Describe(TypeBuilder<Holder>& t) { t.Field<&Holder::refs>("refs").Field<&Holder::token>("token"); }
};

class ValueFormTest : public testing::Test {
protected:
    // Text names its types, and a name that is not registered is refused, so registration has to
    // come before the first read.
    void SetUp() override {
        RegisterType<IStep>();
        RegisterType<Wait>();
        RegisterType<Jump>();
        RegisterType<Key>();
        RegisterType<Token>();
        RegisterType<Holder>();
    }

    // Writes value, reads it back untyped, and checks the run-time type.
    template <class T>
    T RoundTrip(const T& value, SerializedValue* form = nullptr) {
        SerializedValue written = SerializeValue(value);
        // No target type is given here, so the reader has only the "$type" in the text to go by.
        // The type check below proves that the text alone is enough.
        Boxed back;
        // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot be used in a
        // function that returns T.
        EXPECT_TRUE(DeserializeValue(written.json, written.objects, back)) << written.json;
        EXPECT_EQ(back.type(), &TypeOf<T>().Declared()) << written.json;
        if (form != nullptr) *form = written;
        return back.Unbox<T>();
    }

    // A member of the fixture, so it captures from construction onward, including anything logged
    // during registration.
    LogCapture log;
};

TEST_F(ValueFormTest, PrimitivesAndVectorsKeepTheirTypes) {
    EXPECT_EQ(RoundTrip(42), 42);
    // 2^40 does not fit in 32 bits, so reading it back as an int would lose the value.
    EXPECT_EQ(RoundTrip(int64_t{1} << 40), int64_t{1} << 40);
    EXPECT_EQ(RoundTrip(0.1f), 0.1f);
    EXPECT_EQ(RoundTrip(0.1), 0.1);
    EXPECT_EQ(RoundTrip(true), true);
    EXPECT_EQ(RoundTrip(std::string("héllo")), "héllo");
    Vector3 v = RoundTrip(Vector3(1.5f, -2, 1e-7f));
    // Fixed formatting with six decimals would write 1e-7 as 0.000000, so this component shows
    // that small values keep their digits.
    EXPECT_EQ(v.z, 1e-7f);
    // The float is written in its shortest form, 0.1, and not with the digits of its double value.
    // The type name beside it is what separates it from a double 0.1.
    EXPECT_EQ(SerializeValue(0.1f).json, R"({"$type":"Single","value":0.1})");
    EXPECT_TRUE(SerializeValue(0.1f).objects.empty());
}

TEST_F(ValueFormTest, ListsOfInterfaceTypedItemsKeepTheirClasses) {
    auto jump = std::make_shared<Jump>();
    jump->height = 3;
    auto wait = std::make_shared<Wait>();
    wait->seconds = 0.25f;
    // The static item type is IStep for both entries, so each item's own class has to be recorded
    // for the casts below to succeed.
    std::vector<std::shared_ptr<IStep>> steps = {wait, jump};
    std::vector<std::shared_ptr<IStep>> back = RoundTrip(steps);
    // Stops before the indexing below if the list came back short.
    ASSERT_EQ(back.size(), 2u);
    ASSERT_NE(dynamic_cast<Wait*>(back[0].get()), nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<Wait*>(back[0].get())->seconds, 0.25f);
    ASSERT_NE(dynamic_cast<Jump*>(back[1].get()), nullptr);
    EXPECT_EQ(dynamic_cast<Jump*>(back[1].get())->height, 3);

    // An untyped read of one item gives the item's own class.
    Boxed item;
    // The pointer's static type is still IStep. The box that comes back must report Jump, the
    // class of the object itself.
    SerializedValue form = SerializeValue(Boxed::Of(steps[1]));
    ASSERT_TRUE(DeserializeValue(form.json, form.objects, item));
    EXPECT_EQ(item.type(), &TypeOf<Jump>());
}

TEST_F(ValueFormTest, DictionariesWithNonStringKeysKeepTheirOrder) {
    OrderedMap<Key, std::string> map;
    // Row 3 goes in before row 1, so a map that sorted its keys would return them the other way
    // round.
    map.Insert({3, 1}, "c");
    map.Insert({1, 2}, "a");
    OrderedMap<Key, std::string> back = RoundTrip(map);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.EntryAt(0).first, (Key{3, 1}));
    EXPECT_EQ(back.EntryAt(1).second, "a");
}

TEST_F(ValueFormTest, TwoReferencesToOneObjectShareOneSideListEntry) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    Holder holder;
    // Three references to two objects: a takes position 0, b takes 1, and the second a reuses 0.
    // That is why the side list has two entries and the JSON reads 0, 1, 0.
    holder.refs = {a, b, a};
    SerializedValue form;
    Holder back = RoundTrip(holder, &form);
    ASSERT_EQ(form.objects.size(), 2u);
    EXPECT_EQ(form.objects[0].get(), a);
    EXPECT_EQ(form.json, R"({"$type":"Holder","value":{"refs":[{"$ref":0},{"$ref":1},{"$ref":0}],"token":null}})");
    ASSERT_EQ(back.refs.size(), 3u);
    // Compares addresses: reading gives back the very same object from the side list, not a copy
    // of it.
    EXPECT_EQ(back.refs[0].get(), a);
    EXPECT_EQ(back.refs[1].get(), b);
    EXPECT_EQ(back.refs[2].get(), a);
}

TEST_F(ValueFormTest, AssetsAreWrittenByPathAndRestoredThroughTheResolver) {
    Token* token = DataAsset::Create<Token>();
    // The path has to be set before the value is written, since it is what the text stores for the
    // asset.
    token->SetContentPath("tokens/gold.asset.json");
    // The resolver turns a path back into an object and answers null for a path it does not know.
    // It captures the raw token pointer.
    SetAssetResolver([token](std::string_view path) -> Object* { return path == "tokens/gold.asset.json" ? token : nullptr; });
    Holder holder;
    holder.token = token;
    SerializedValue form;
    Holder back = RoundTrip(holder, &form);
    // An asset written by path needs no side-list entry, so the text can be read without one.
    EXPECT_TRUE(form.objects.empty());
    EXPECT_NE(form.json.find(R"("token":{"$asset":"tokens/gold.asset.json"})"), std::string::npos);
    EXPECT_EQ(back.token.get(), token);
    // The resolver outlives the test unless it is cleared, and later tests would then reach this
    // test's token through the captured pointer.
    SetAssetResolver(nullptr);
}

// Damaged text is an error; a readable value of another type is a warning.
TEST_F(ValueFormTest, UntrustedTextIsRefusedWithoutACrash) {
    struct Case {
        const char* text;
        const char* line;
        LogLevel level;
    };
    // The target is an int in these cases. IStep is registered, so it fails on assignability and
    // not as an unknown name. The Single case holds 1, which would fit an int, but the reader does
    // not convert between types.
    const Case cases[] = {
        {R"({"$type":"Int32","value":)", "Value form: the text is not valid JSON", LogLevel::Error},
        {R"([1,2])", "Value form: the text holds no \"$type\" and \"value\"", LogLevel::Error},
        {R"({"$type":"System.Diagnostics.Process","value":{}})", "Value form: 'System.Diagnostics.Process' is not a registered type", LogLevel::Error},
        {R"({"$type":"IStep","value":{}})", "Value form: type 'IStep' is not assignable to 'Int32'", LogLevel::Warning},
        {R"({"$type":"Single","value":1})", "Value form: type 'Single' is not assignable to 'Int32'", LogLevel::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Drops the lines of the previous case, since the check below compares the complete list.
        log.Clear();
        // A marker value: a refused read must leave the target as it was, so 7 has to survive.
        int value = 7;
        EXPECT_FALSE(DeserializeValue(c.text, {}, value));
        EXPECT_EQ(value, 7);
        EXPECT_EQ(log.Texts(c.level), std::vector<std::string>{c.line}) << testing::PrintToString(log.Texts());
    }
}

TEST_F(ValueFormTest, ForeignTypesInsideAValueAreSkippedWithAWarning) {
    // Holder is a registered type but no IStep, so the first item cannot go into this list. The
    // second is valid and must still be read.
    const char* text = R"({"$type":"List<IStep>","value":[{"$type":"Holder"},{"$type":"Wait","seconds":2}]})";
    std::vector<std::shared_ptr<IStep>> steps;
    ASSERT_TRUE(DeserializeValue(text, {}, steps));
    ASSERT_EQ(steps.size(), 2u);
    // The refused item leaves a null in its place, so the items after it keep their positions.
    // Code that walks such a list has to expect nulls.
    EXPECT_EQ(steps[0], nullptr);
    EXPECT_EQ(steps[1]->Weight(), 1);
    EXPECT_TRUE(log.Contains("Value form: [0]: type 'Holder' is not a registered type assignable to IStep")) << testing::PrintToString(log.Texts());
}

TEST_F(ValueFormTest, SideListPositionsAreBoundsChecked) {
    SceneObject* a = SceneObject::Create("a");
    // With one object in the side list only position 0 is valid. Position 5 is past the end and -1
    // is before the start, and both give a null reference while the read as a whole succeeds.
    const char* text = R"({"$type":"Holder","value":{"refs":[{"$ref":0},{"$ref":5},{"$ref":-1}]}})";
    Holder holder;
    ASSERT_TRUE(DeserializeValue(text, {Ref<Object>(a)}, holder));
    ASSERT_EQ(holder.refs.size(), 3u);
    EXPECT_EQ(holder.refs[0].get(), a);
    EXPECT_EQ(holder.refs[1].get(), nullptr);
    EXPECT_TRUE(log.Contains("Value form: refs[1]: side-list position 5 is out of range (the list holds 1)")) << testing::PrintToString(log.Texts());
    // The message shows -1 as written, so the position must be treated as signed and not wrap
    // round to a huge number.
    EXPECT_TRUE(log.Contains("Value form: refs[2]: side-list position -1 is out of range (the list holds 1)"));
}

class SavedValueTest : public ValueFormTest {
protected:
    void SetUp() override {
        // The base step registers the types. Without it the saved steps could not be read back.
        ValueFormTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() / ("saved_value_test_" + std::to_string(::getpid()));
        SaveGameStore::SetFolder(folder_);
    }
    void TearDown() override {
        // Resets the store before its folder is deleted, so the next test does not start with this
        // folder or its cached entries.
        SaveGameStore::Reset();
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

TEST_F(SavedValueTest, TypedValuesSurviveARestart) {
    std::vector<std::shared_ptr<IStep>> steps = {std::make_shared<Wait>(), std::make_shared<Jump>()};
    SaveValue("steps", steps, "progress.save");
    SaveValue("offset", Vector3(1, 2, 3), "progress.save");
    // Makes the loads below rebuild the objects from the file instead of from memory.
    SaveGameStore::ClearCache();

    auto back = LoadValue<std::vector<std::shared_ptr<IStep>>>("steps", "progress.save", {});
    ASSERT_EQ(back.size(), 2u);
    // Weight is 2 only for Jump, so the second item kept its class through the file.
    EXPECT_EQ(back[1]->Weight(), 2);
    EXPECT_EQ(LoadValue("offset", "progress.save", Vector3()), Vector3(1, 2, 3));
    EXPECT_EQ(LoadValue("missing", "progress.save", 5), 5);
    EXPECT_EQ(LoadValue("offset", "progress.save", 5), 5); // stored as another type
}

} // namespace
