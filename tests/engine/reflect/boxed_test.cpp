// Boxing, unboxing, equality and text of boxed values.

#include <gtest/gtest.h>

#include "engine/core/types/boxed.h"
#include "engine/core/diagnostics/errors.h"
#include "reflect_test_types.h"

namespace {

using namespace engine;
using namespace reflect_test;

// SetUp runs before each test, so the same types are registered again and again within one
// process.
class BoxedTest : public testing::Test {
protected:
    void SetUp() override { RegisterTestTypes(); }
};

TEST_F(BoxedTest, ValueTypesAreCopiedInAndOut) {
    Point p{1, 2};
    Boxed box = Boxed::Of(p);
    // Boxing has already copied the point, so this write must not reach the box.
    p.x = 9;
    Boxed copy = box;
    // address() points at the copy's own storage. Writing y there must leave the first box at {1,
    // 2}.
    static_cast<Point*>(copy.address())->y = 5;
    EXPECT_EQ(box.Unbox<Point>().x, 1);
    EXPECT_EQ(box.Unbox<Point>().y, 2);
    EXPECT_EQ(box.type(), &TypeOf<Point>());
}

TEST_F(BoxedTest, ClassesAreShared) {
    auto circle = std::make_shared<Circle>();
    Boxed box = Boxed::Of(std::shared_ptr<Shape>(circle));
    EXPECT_EQ(box.type(), &TypeOf<Circle>()); // the run-time type
    Boxed copy = box;
    // Circle inherits Shape first and IProcess second, so the two parts have different addresses.
    // Unboxing has to adjust the pointer, and the static_cast gives the address to expect.
    EXPECT_EQ(copy.Unbox<std::shared_ptr<IProcess>>().get(), static_cast<IProcess*>(circle.get()));
    EXPECT_EQ(copy.Unbox<std::shared_ptr<Shape>>(), circle);
}

TEST_F(BoxedTest, UnboxingErrors) {
    // Unboxing never converts numbers here: a float is refused as an int and also as a double,
    // though the latter would lose nothing.
    EXPECT_THROW(Boxed::Of(1.5f).Unbox<int>(), InvalidCastError);
    EXPECT_THROW(Boxed::Of(1.5f).Unbox<double>(), InvalidCastError);
    // Value types have no way to show null, so a null box throws for them, with or without a type.
    EXPECT_THROW(Boxed::Null(TypeOf<int>()).Unbox<int>(), NullReferenceError);
    EXPECT_THROW(Boxed().Unbox<Vector3>(), NullReferenceError);
    EXPECT_THROW(Boxed::Of(std::make_shared<Counter>()).Unbox<std::shared_ptr<Shape>>(), InvalidCastError);
    EXPECT_THROW(Boxed::Of(DataAsset::Create<Marker>()).Unbox<Mover*>(), InvalidCastError);
    // Shared pointers, strings and optionals have an empty form, and a null box reads as that
    // instead of throwing.
    EXPECT_EQ(Boxed().Unbox<std::shared_ptr<Shape>>(), nullptr);
    EXPECT_EQ(Boxed().Unbox<std::string>(), "");
    EXPECT_EQ(Boxed().Unbox<std::optional<std::string>>(), std::nullopt);
}

TEST_F(BoxedTest, EngineObjectsReadNullOnceDestroyed) {
    Marker* marker = DataAsset::Create<Marker>();
    Boxed box = Boxed::Of(marker);
    EXPECT_FALSE(box.IsNull());
    EXPECT_EQ(box.Unbox<DataAsset*>(), marker);
    // The box does not keep the object alive. It must notice the destruction by itself and then
    // unbox to null rather than to the old pointer.
    Object::DestroyImmediate(marker);
    EXPECT_TRUE(box.IsNull());
    EXPECT_EQ(box.Unbox<Marker*>(), nullptr);
}

TEST_F(BoxedTest, EqualityByTheTypesOwnEquality) {
    auto shared = std::make_shared<Counter>();
    struct Case {
        Boxed a, b;
        bool equal;
    };
    // Types must match first, so int 3 differs from int64_t 3. Plain floats compare exactly, while
    // Vector3 forgives 0.000001 in z. Separately boxed vectors differ even with the same elements,
    // and an untyped null equals a typed one.
    const Case cases[] = {
        {Boxed::Of(3), Boxed::Of(3), true},
        {Boxed::Of(3), Boxed::Of(int64_t{3}), false},
        {Boxed::Of(0.1f), Boxed::Of(0.1000001f), false},
        {Boxed::Of(std::string("a")), Boxed::Of(std::string("a")), true},
        {Boxed::Of(Vector3(1, 2, 3)), Boxed::Of(Vector3(1, 2, 3.000001f)), true}, // the engine's approximate ==
        {Boxed::Of(Point{1, 2}), Boxed::Of(Point{1, 2}), true},                   // field by field
        {Boxed::Of(Point{1, 2}), Boxed::Of(Point{1, 3}), false},
        {Boxed::Of(std::make_shared<Counter>()), Boxed::Of(std::make_shared<Counter>()), false}, // identity
        {Boxed::Of(shared), Boxed::Of(shared), true},
        {Boxed::Of(std::vector<int>{1}), Boxed::Of(std::vector<int>{1}), false},
        {Boxed(), Boxed::Null(TypeOf<Shape>()), true},
        {Boxed::Of(Mood::Angry), Boxed::Of(Mood::Angry), true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // All rows share one EXPECT line, so the trace tells which row failed.
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].a.Equals(cases[i].b), cases[i].equal);
    }
}

TEST_F(BoxedTest, TextForms) {
    EXPECT_EQ(Boxed::Of(0.1f).ToString(), "0.1");
    EXPECT_EQ(Boxed::Of(true).ToString(), "True");
    EXPECT_EQ(Boxed::Of(-4).ToString(), "-4");
    EXPECT_EQ(Boxed::Of(Mood::Sleepy).ToString(), "Sleepy");
    // No name is registered for 9, so the text falls back to the number.
    EXPECT_EQ(Boxed::Of(static_cast<Mood>(9)).ToString(), "9");
    Marker* marker = DataAsset::Create<Marker>();
    marker->SetName("m");
    EXPECT_EQ(Boxed::Of(marker).ToString(), "m (Marker)");
    EXPECT_EQ(Boxed().ToString(), "");
}

TEST_F(BoxedTest, CreateMakesDefaultsAndRefusesEngineObjects) {
    EXPECT_EQ(Boxed::Create(TypeOf<float>()).Unbox<float>(), 0.0f);
    EXPECT_EQ(Boxed::Create(TypeOf<Circle>()).type(), &TypeOf<Circle>());
    // An interface has no instance to create, and engine objects such as Marker are made through
    // DataAsset::Create instead.
    EXPECT_THROW(Boxed::Create(TypeOf<IProcess>()), ArgumentError);
    EXPECT_THROW(Boxed::Create(TypeOf<Marker>()), ArgumentError);
}

} // namespace
