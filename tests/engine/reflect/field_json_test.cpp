// The JSON form of fields: what is written, and reading past bad values.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/types/field_json.h"
#include "reflect_test_types.h"

namespace {

using namespace engine;
using namespace reflect_test;
using json = nlohmann::json;

// Records errors with their paths; references are written by instance id.
class RecordingContext final : public JsonReadContext, public JsonWriteContext {
public:
    std::vector<std::string> errors;

    // Anything but an integer reads as null without an error. The expected type is ignored, so a
    // caller that needs a certain class must check the result.
    Object* ReadObjectReference(const json& value, const TypeInfo&) override {
        return value.is_number_integer() ? ObjectRegistry::FindByInstanceID(value.get<int>()) : nullptr;
    }
    void Error(const std::string& message) override {
        // At the top level the path is empty and the message stands alone, as in "unknown field
        // 'bogus'". Deeper down the path goes in front, as in "offset.x: expected a number, got
        // string".
        std::string where = FieldPathText(path);
        errors.push_back(where.empty() ? message : where + ": " + message);
    }
    json WriteObjectReference(const Object* object) override {
        // The id is what ReadObjectReference looks up, so a reference survives writing and reading
        // as long as its object is still registered.
        return object == nullptr ? json(nullptr) : json(object->GetInstanceID());
    }
};

class FieldJsonTest : public testing::Test {
protected:
    void SetUp() override { RegisterTestTypes(); }
    // GoogleTest builds a new fixture for each test, so the error list starts empty.
    RecordingContext ctx;
};

TEST_F(FieldJsonTest, WritesTheDocumentedForms) {
    Settings settings;
    settings.level = 3;
    settings.mood = Mood::Angry;
    settings.offset = Vector3(1, 0.1f, -2);
    settings.processes = {std::make_shared<Counter>()};
    settings.names.Insert(2, "two");
    json out;
    // The runtime field scratch gets no entry, while an empty title, shape or target is written as
    // null rather than left out. The map has int keys, which JSON objects cannot hold, so it
    // becomes a list of [key, value] pairs.
    WriteFields(TypeOf<Settings>(), &settings, out, ctx);
    EXPECT_EQ(out, json::parse(R"({"level":3,"mood":"Angry","offset":{"x":1.0,"y":0.1,"z":-2.0},"title":null,
        "processes":[{"$type":"Counter","step":1}],"shape":null,"names":[[2,"two"]],"target":null})"));
    // Comparing json values treats 1 and 1.0 as equal, so the text is checked as well: whole
    // floats keep their ".0". Widening 0.1f directly to double would print 0.10000000149011612
    // instead of 0.1.
    EXPECT_EQ(out["offset"].dump(), R"({"x":1.0,"y":0.1,"z":-2.0})");
}

TEST_F(FieldJsonTest, ReadsPolymorphicValuesAsTheirOwnClass) {
    Settings settings;
    // The mood is given as a number here; 5 is Sleepy. Fields left out, such as level, do not make
    // the read fail.
    json in = json::parse(R"({"processes":[{"$type":"Circle","radius":2,"label":"c"},{"$type":"Counter","step":4}],
        "shape":{"$type":"Circle","radius":3},"mood":5,"title":"t"})");
    ASSERT_TRUE(ReadFields(TypeOf<Settings>(), &settings, in, ctx));
    ASSERT_EQ(settings.processes.size(), 2u);
    auto* circle = dynamic_cast<Circle*>(settings.processes[0].get());
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->radius, 2);
    EXPECT_EQ(circle->label, "c");
    // Run tells the classes apart: a Circle returns 1, this Counter its step of 4.
    EXPECT_EQ(settings.processes[1]->Run(), 4);
    EXPECT_NE(dynamic_cast<Circle*>(settings.shape.get()), nullptr);
    EXPECT_EQ(settings.mood, Mood::Sleepy);
    EXPECT_EQ(settings.title, "t");
}

TEST_F(FieldJsonTest, BadValuesAreReportedAndTheRestStillReads) {
    Settings settings;
    // Differs from the default of 1, so the check below can tell a value left alone from one
    // reset.
    settings.level = 8;
    json in = json::parse(R"({"level":"high","bogus":1,"mood":"Furious","offset":{"x":"a","y":2},
        "processes":[{"$type":"Shape"},{"$type":"Nowhere"},{"$type":"Counter","step":2}],"title":"kept"})");
    // One bad value makes the result false, but reading goes on to the fields and elements after
    // it.
    EXPECT_FALSE(ReadFields(TypeOf<Settings>(), &settings, in, ctx));
    EXPECT_EQ(settings.level, 8);
    EXPECT_EQ(settings.mood, Mood::Calm);
    EXPECT_FLOAT_EQ(settings.offset.y, 2);
    EXPECT_EQ(settings.title, "kept");
    // Refused elements still take up their places, so the Counter stays at index 2.
    ASSERT_EQ(settings.processes.size(), 3u);
    EXPECT_EQ(settings.processes[2]->Run(), 2);
    // The vectors are compared in order, so the order of reporting counts too. Shape is registered
    // but does not implement IProcess, and Nowhere is not registered at all; both get the same
    // message.
    EXPECT_EQ(ctx.errors, (std::vector<std::string>{
                              "unknown field 'bogus'",
                              "level: expected an integer, got string",
                              "mood: 'Furious' is not a value of Mood",
                              "offset.x: expected a number, got string",
                              "processes[0]: type 'Shape' is not a registered type assignable to IProcess",
                              "processes[1]: type 'Nowhere' is not a registered type assignable to IProcess",
                          }));
}

TEST_F(FieldJsonTest, EngineReferencesGoThroughTheContext) {
    Marker* marker = DataAsset::Create<Marker>();
    Settings settings;
    settings.target = marker;
    json out;
    WriteFields(TypeOf<Settings>(), &settings, out, ctx);
    EXPECT_EQ(out["target"], marker->GetInstanceID());
    Settings back;
    // The target starts out null, so finding the marker afterwards proves that the id was resolved
    // through the context.
    ASSERT_TRUE(ReadFields(TypeOf<Settings>(), &back, out, ctx));
    EXPECT_EQ(back.target.get(), marker);
}

TEST_F(FieldJsonTest, IntegersAreRangeChecked) {
    struct Case {
        const char* text;
        bool ok;
    };
    // A whole number written as 3.0 is accepted, 3.5 is not. 4294967296 is 2^32, which a bare cast
    // to 32 bits would turn into 0.
    const Case cases[] = {{"5", true}, {"3.0", true}, {"3.5", false}, {"4294967296", false}, {"-1", true}, {"true", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int value = 0;
        EXPECT_EQ(ReadJson(TypeOf<int>(), &value, json::parse(c.text), ctx), c.ok);
    }
}

} // namespace

// Written as doubles, the bounds of the widest types round to 2^63 and 2^64,
// one past the range: those must be refused, not cast.
TEST_F(FieldJsonTest, IntegerBoundsAreExactForEveryWidth) {
    struct Case {
        const TypeInfo& type;
        const char* text;
        bool ok;
    };
    // Just below 2^63 doubles lie 1024 apart, so 9223372036854774784 is the largest that fits
    // int64_t. Below -2^63 they lie 2048 apart, so -9223372036854777856 is the first one outside.
    // The parser turns 18446744073709551616 into a double even without ".0", because it exceeds 64
    // bits.
    const Case cases[] = {
        {TypeOf<int64_t>(), "9223372036854775807", true},
        {TypeOf<int64_t>(), "9223372036854775808.0", false},
        {TypeOf<int64_t>(), "9223372036854774784.0", true},
        {TypeOf<int64_t>(), "-9223372036854775808.0", true},
        {TypeOf<int64_t>(), "-9223372036854777856.0", false},
        {TypeOf<uint64_t>(), "18446744073709551615", true},
        {TypeOf<uint64_t>(), "18446744073709551616", false},
        {TypeOf<uint64_t>(), "18446744073709551616.0", false},
        {TypeOf<uint64_t>(), "-1.0", false},
        {TypeOf<int32_t>(), "2147483647.0", true},
        {TypeOf<int32_t>(), "2147483648.0", false},
        {TypeOf<uint32_t>(), "4294967296.0", false},
        {TypeOf<int16_t>(), "-32769", false},
        {TypeOf<uint8_t>(), "255.0", true},
        {TypeOf<uint8_t>(), "256.0", false},
        {TypeOf<int8_t>(), "-128.0", true},
        {TypeOf<int8_t>(), "-129.0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.name + " " + c.text);
        // Wide enough for each type in the table. The 7 is there so that a refused read which
        // still wrote something would show.
        uint64_t storage = 7;
        // The context is shared by all rows; without this, the errors of one row would count
        // against the next.
        ctx.errors.clear();
        EXPECT_EQ(ReadJson(c.type, &storage, json::parse(c.text), ctx), c.ok);
        EXPECT_EQ(ctx.errors.empty(), c.ok);
        if (!c.ok) {
            EXPECT_EQ(storage, 7u);
        }
    }
}

// A float field refuses numbers beyond its range instead of reading infinity;
// the largest float's own shortest text still reads back to it.
TEST_F(FieldJsonTest, SinglesBeyondTheirRangeAreRefused) {
    float value = 1.0f;
    // The parser holds 1e39 as a double without trouble; only the step down to float, whose
    // largest value is about 3.4e38, goes out of range.
    EXPECT_FALSE(ReadJson(TypeOf<float>(), &value, json::parse("1e39"), ctx));
    EXPECT_FALSE(ReadJson(TypeOf<float>(), &value, json::parse("-1e300"), ctx));
    EXPECT_EQ(value, 1.0f);
    // As a double this text lies slightly above the largest float, so a plain "greater than max"
    // test would refuse it. It has to be judged after rounding to float.
    EXPECT_TRUE(ReadJson(TypeOf<float>(), &value, json::parse("3.4028235e38"), ctx));
    EXPECT_EQ(value, std::numeric_limits<float>::max());
    double wide = 0;
    EXPECT_TRUE(ReadJson(TypeOf<double>(), &wide, json::parse("1e300"), ctx));
    EXPECT_EQ(wide, 1e300);
}
