// Interface handles: what they read once an implementer is destroyed, how
// they compare, and their stored form.

#include "engine/core/objects/interface_ref.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/types/field_json.h"
#include "engine/core/scene/scene_object.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Does not derive from Object, so the static type of a handle's target does not tell whether it is
// an engine object.
class IPool {
public:
    virtual ~IPool() = default;
    virtual int Size() const = 0;
};
// Adds nothing to IPool; it gives the tests a derived interface whose handle can be widened to the
// base one.
class ISizedPool : public IPool {};

struct PoolComponent : Component, ISizedPool {
    int Size() const override { return 3; }
};
struct PlainPool : ISizedPool {
    int Size() const override { return 5; }
};

// References are written as instance ids.
class IdContext final : public JsonReadContext, public JsonWriteContext {
public:
    std::vector<std::string> errors;
    Object* ReadObjectReference(const json& value, const TypeInfo&) override {
        // get<int>() throws on a JSON null, so reading a null reference relies on it being dealt
        // with before the context is asked.
        return ObjectRegistry::FindByInstanceID(value.get<int>());
    }
    void Error(const std::string& message) override { errors.push_back(message); }
    json WriteObjectReference(const Object* object) override {
        return object == nullptr ? json(nullptr) : json(object->GetInstanceID());
    }
};

TEST(InterfaceRefTest, AnEngineObjectImplementerReadsNullOnceDestroyed) {
    auto* component = SceneObject::Create("pool")->AddComponent<PoolComponent>();
    InterfaceRef<IPool> pool = static_cast<IPool*>(component);
    // Taken before the destruction, to show that every handle to the component turns null and not
    // just the first.
    InterfaceRef<IPool> copy = pool;
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->Size(), 3);
    EXPECT_EQ(pool.object(), component);
    // From here on the raw pointer must not be dereferenced; the handles are never reset by the
    // test and still have to read null.
    Object::DestroyImmediate(component);
    EXPECT_EQ(pool.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_FALSE(pool);
    EXPECT_TRUE(pool == nullptr);
}

TEST(InterfaceRefTest, AnotherImplementerIsHeldAsItIs) {
    PlainPool plain;
    InterfaceRef<IPool> pool = static_cast<IPool*>(&plain);
    EXPECT_EQ(pool.get(), &plain);
    // The target is not an engine object, so there is no object to report even though get() still
    // returns the implementer.
    EXPECT_EQ(pool.object(), nullptr);
}

TEST(InterfaceRefTest, HandlesCompareByImplementer) {
    PlainPool first, second;
    InterfaceRef<ISizedPool> derived = &first;
    // The widened handle must equal one built straight from an IPool pointer to the same pool,
    // whatever interface it came through.
    InterfaceRef<IPool> widened = derived;
    EXPECT_EQ(widened, InterfaceRef<IPool>(static_cast<IPool*>(&first)));
    EXPECT_NE(widened, InterfaceRef<IPool>(static_cast<IPool*>(&second)));
    // Empty and dead handles are all null.
    auto* component = SceneObject::Create("pool")->AddComponent<PoolComponent>();
    InterfaceRef<IPool> dead = static_cast<IPool*>(component);
    Object::DestroyImmediate(component);
    // The dead handle was once set to a real component, so equality depends on what a handle reads
    // now, not on what was stored in it.
    EXPECT_EQ(dead, InterfaceRef<IPool>());
}

TEST(InterfaceRefTest, IsAValueTypeNamedAfterItsInterface) {
    const TypeInfo& type = TypeOf<InterfaceRef<IPool>>();
    EXPECT_EQ(type.name, "IPool");
    EXPECT_EQ(type.fullName, "InterfaceRef<IPool>");
    EXPECT_TRUE(type.isValueType);
    EXPECT_FALSE(type.isEngineObject);
}

TEST(InterfaceRefTest, StoresTheImplementerAsAnObjectReference) {
    const TypeInfo& type = TypeOf<InterfaceRef<IPool>>();
    IdContext ctx;
    auto* component = SceneObject::Create("pool")->AddComponent<PoolComponent>();
    InterfaceRef<IPool> pool = static_cast<IPool*>(component);
    json out;
    WriteJson(type, &pool, out, ctx);
    EXPECT_EQ(out, json(component->GetInstanceID()));

    InterfaceRef<IPool> read;
    // Starting from an empty handle, equality with pool shows that the id was resolved back to the
    // component.
    EXPECT_TRUE(ReadJson(type, &read, out, ctx));
    EXPECT_EQ(read, pool);
    // Null is a valid stored value: the read succeeds and clears the handle, which held the
    // component until now.
    EXPECT_TRUE(ReadJson(type, &read, json(nullptr), ctx));
    EXPECT_EQ(read, nullptr);

    PlainPool plain;
    InterfaceRef<IPool> unstorable = static_cast<IPool*>(&plain);
    // out still holds the component's id here, so the null shows it was overwritten. An
    // implementer that is no engine object is written as null without an error.
    WriteJson(type, &unstorable, out, ctx);
    EXPECT_TRUE(out.is_null());
    EXPECT_TRUE(ctx.errors.empty());
}

TEST(InterfaceRefTest, AnObjectThatIsNoImplementerIsRefused) {
    const TypeInfo& type = TypeOf<InterfaceRef<IPool>>();
    IdContext ctx;
    auto* component = SceneObject::Create("pool")->AddComponent<PoolComponent>();
    InterfaceRef<IPool> kept = static_cast<IPool*>(component);
    SceneObject* stranger = SceneObject::Create("stranger");
    // The id belongs to an existing object, so the lookup succeeds and the refusal comes from its
    // type. A refused read returns false, leaves the handle unchanged and reports one message
    // naming both types.
    EXPECT_FALSE(ReadJson(type, &kept, json(stranger->GetInstanceID()), ctx));
    EXPECT_EQ(kept.get(), static_cast<IPool*>(component));
    EXPECT_EQ(ctx.errors, std::vector<std::string>{"expected an implementer of IPool, got SceneObject"});
}

} // namespace
} // namespace engine
