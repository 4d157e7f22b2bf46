/*
 * Supplies the run-time type tests with small types that differ in kind: an enum, an interface,
 * classes with one or two bases, a value type, a holder of many sorts of field and two engine
 * objects. Each class has a static Describe that tells a TypeBuilder its bases and fields. The
 * names given there are the ones that lookups and JSON use, and their order is the order the tests
 * expect. RegisterTestTypes has to run before a test relies on these types, which the fixtures do
 * in SetUp.
 */
#pragma once
// Small described types shared by the run-time type tests.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_registry.h"
#include "engine/math/vector3.h"

namespace reflect_test {

using engine::FieldAccess;
using engine::TypeBuilder;

// The values have gaps, so a value cannot serve as an index into the names.
enum class Mood : int { Calm = 0, Angry = 2, Sleepy = 5 };

struct IProcess {
    virtual ~IProcess() = default;
    virtual int Run() = 0;
    static void Describe(TypeBuilder<IProcess>& t) { t.Interface(); }
};

class Shape {
public:
    virtual ~Shape() = default;
    std::string label = "shape";
    float scale = 1.0f;

private:
    int secret_ = 7;

public:
    static void Describe(TypeBuilder<Shape>& t) {
        // Describe is a member, so it may name the private secret_. The field is registered
        // without the underscore and marked private, which keeps it out of the lists of derived
        // classes.
        t.Field<&Shape::label>("label").Field<&Shape::scale>("scale").Field<&Shape::secret_>("secret", FieldAccess::Private);
    }
    int secret() const { return secret_; }
};

// With two polymorphic bases, a pointer to the IProcess part differs from one to the Shape part,
// so casts must adjust it.
class Circle : public Shape, public IProcess {
public:
    float radius = 0.5f;
    std::vector<int> ticks;
    int Run() override { return 1; }
    static void Describe(TypeBuilder<Circle>& t) {
        t.Base<Shape>().Implements<IProcess>().Field<&Circle::radius>("radius").Field<&Circle::ticks>("ticks");
    }
};

struct Counter : IProcess {
    int step = 1;
    int Run() override { return step; }
    static void Describe(TypeBuilder<Counter>& t) { t.Implements<IProcess>().Field<&Counter::step>("step"); }
};

struct Point {
    int x = 0;
    int y = 0;
    // Marked as a value type, a Point is copied into its box and compared field by field; it has
    // no operator== of its own.
    static void Describe(TypeBuilder<Point>& t) { t.ValueType().Field<&Point::x>("x").Field<&Point::y>("y"); }
};

struct Settings {
    int level = 1;
    Mood mood = Mood::Calm;
    engine::Vector3 offset;
    std::optional<std::string> title;
    std::vector<std::shared_ptr<IProcess>> processes;
    std::shared_ptr<Shape> shape;
    engine::OrderedMap<int, std::string> names;
    engine::Ref<engine::Object> target;
    // Registered with RuntimeField below, so it is known by name but stays out of the JSON.
    int scratch = 0;
    static void Describe(TypeBuilder<Settings>& t) {
        t.Field<&Settings::level>("level")
            .Field<&Settings::mood>("mood")
            .Field<&Settings::offset>("offset")
            .Field<&Settings::title>("title")
            .Field<&Settings::processes>("processes")
            .Field<&Settings::shape>("shape")
            .Field<&Settings::names>("names")
            .Field<&Settings::target>("target")
            .RuntimeField<&Settings::scratch>("scratch");
    }
};

class Marker : public engine::DataAsset {
public:
    int weight = 0;
    static void Describe(TypeBuilder<Marker>& t) { t.Base<engine::DataAsset>().Field<&Marker::weight>("weight"); }
};

class Mover : public engine::Component {
public:
    float speed = 2.0f;
    static void Describe(TypeBuilder<Mover>& t) { t.Base<engine::Component>().Field<&Mover::speed>("speed"); }
};

inline void RegisterTestTypes() {
    // These pairs repeat the enum by hand. A value added there but not here would have no name and
    // print as its number.
    engine::RegisterEnum<Mood>({{"Calm", 0}, {"Angry", 2}, {"Sleepy", 5}}, "Mood");
    engine::RegisterType<IProcess>();
    engine::RegisterType<Shape>();
    engine::RegisterType<Circle>();
    engine::RegisterType<Counter>();
    engine::RegisterType<Point>();
    engine::RegisterType<Settings>();
    engine::RegisterType<Marker>();
    engine::RegisterType<Mover>();
}

} // namespace reflect_test
