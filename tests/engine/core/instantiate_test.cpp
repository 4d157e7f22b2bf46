/*
 * Checks how scene object trees and data assets are copied by Instantiate. The component, asset
 * and record classes list the fields to copy in their Describe functions, and the fixture
 * registers those types before each test. A test then builds an original, copies it and compares
 * the two. References that point into the copied tree must come out pointing at the copied
 * counterparts, while references to objects outside it must stay as they are. Fields left out of
 * Describe show the opposite case: they keep their initial values on the copy.
 */
#include <gtest/gtest.h>

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_registry.h"

using engine::Ref;
using engine::SceneObject;

namespace {

// Holds one field for each case of the copy: a plain value, a single reference, a list of
// references and two members that are not described.
class Linker : public engine::Component {
public:
    int power = 1;
    Ref<SceneObject> target;           // authored reference
    std::vector<Ref<engine::Component>> watched;
    int runtimeCounter = 0;            // not described: starts fresh on copies
    // Written only by Awake and not described, so a true value on a copy was set by the copy's own
    // Awake.
    bool awokeWithPower = false;

    // The default power is 1 and the test authors 7, so this turns true only if the fields were
    // filled in before Awake ran.
    void Awake() override { awokeWithPower = power == 7; }

    static void Describe(engine::TypeBuilder<Linker>& t) {
        t.Base<engine::Component>()
            .Field<&Linker::power>("power")
            .Field<&Linker::target>("target")
            .Field<&Linker::watched>("watched");
    }
};

class Settings : public engine::DataAsset {
public:
    float speed = 1.0f;
    // Not described, so a copy counts from 0 and its own Awake brings it to 1. A count carried
    // over before Awake would read 2.
    int created = 0;
    void Awake() override { ++created; }
    static void Describe(engine::TypeBuilder<Settings>& t) {
        t.Base<engine::DataAsset>().Field<&Settings::speed>("speed");
    }
};

// A polymorphic base ahead of the engine one: the engine object does not
// sit at the start of these classes.
class Tagged {
public:
    virtual ~Tagged() = default;
    // No Describe lists this field, so the 3 found on a copy comes from this initializer, which
    // runs because the copy is properly constructed.
    int tag = 3;
};

// Because Tagged comes first, a Component pointer and a TaggedComponent pointer to one object hold
// different addresses. Code that reaches the fields must convert between them, or it reads and
// writes the wrong bytes.
class TaggedComponent : public Tagged, public engine::Component {
public:
    int power = 1;
    static void Describe(engine::TypeBuilder<TaggedComponent>& t) {
        t.Base<engine::Component>().Field<&TaggedComponent::power>("power");
    }
};

class TaggedSettings : public Tagged, public engine::DataAsset {
public:
    float speed = 1.0f;
    static void Describe(engine::TypeBuilder<TaggedSettings>& t) {
        t.Base<engine::DataAsset>().Field<&TaggedSettings::speed>("speed");
    }
};

// References held inside records, lists of records and interface handles.
class IPart {
public:
    virtual ~IPart() = default;
};

// IPart is the second base, so the IPart pointer to a Part differs from its Component pointer. The
// tests compare handles through static_cast<IPart*> for that reason.
class Part : public engine::Component, public IPart {
public:
    static void Describe(engine::TypeBuilder<Part>& t) { t.Base<engine::Component>(); }
};

// Can hold one part in two ways, as an object reference and as an interface handle, and the copy
// has to remap both.
struct Slot {
    Ref<engine::Component> part;
    engine::InterfaceRef<IPart> face;
    static void Describe(engine::TypeBuilder<Slot>& t) {
        t.ValueType().Field<&Slot::part>("part").Field<&Slot::face>("face");
    }
};

// Adds depth: a reference in here is reached from Rig through a record, then a list, then another
// record.
struct Wiring {
    std::vector<Slot> slots;
    static void Describe(engine::TypeBuilder<Wiring>& t) { t.Field<&Wiring::slots>("slots"); }
};

class Rig : public engine::Component {
public:
    Slot main;
    Wiring wiring;
    engine::InterfaceRef<IPart> direct;
    static void Describe(engine::TypeBuilder<Rig>& t) {
        t.Base<engine::Component>().Field<&Rig::main>("main").Field<&Rig::wiring>("wiring").Field<&Rig::direct>(
            "direct");
    }
};

class InstantiateTest : public testing::Test {
protected:
    // gtest calls this before every test of the fixture, so the same types are registered
    // repeatedly within one process.
    void SetUp() override {
        engine::RegisterType<Linker>();
        engine::RegisterType<Settings>();
        engine::RegisterType<TaggedComponent>();
        engine::RegisterType<TaggedSettings>();
        engine::RegisterType<Part>();
        engine::RegisterType<Slot>();
        engine::RegisterType<Wiring>();
        engine::RegisterType<Rig>();
    }
};

TEST_F(InstantiateTest, RemapsReferencesInsideRecordsListsOfRecordsAndInterfaceHandles) {
    // Never parented under the root, so the copy must go on pointing at this very part.
    auto* outside = SceneObject::Create("outside")->AddComponent<Part>();
    SceneObject* root = SceneObject::CreateTemplate("Rig");
    // The rig is added before the part it refers to. A copy that walks components in this order
    // meets the references before their target has a counterpart.
    auto* rig = root->AddComponent<Rig>();
    auto* part = root->AddComponent<Part>();
    rig->main = {part, part};
    // Each slot mixes an inside and an outside target, in opposite order. Remapping a whole slot
    // by looking at only one of its fields would fail one of the two.
    rig->wiring.slots = {{part, outside}, {outside, part}};
    rig->direct = part;

    SceneObject* copy = SceneObject::Instantiate(*root);
    auto* copiedRig = copy->GetComponent<Rig>();
    auto* copiedPart = copy->GetComponent<Part>();
    // Stops the test here on failure, since the lines below dereference both pointers.
    ASSERT_TRUE(copiedRig != nullptr && copiedPart != nullptr);
    EXPECT_EQ(copiedRig->main.part.get(), copiedPart);
    EXPECT_EQ(copiedRig->main.face.get(), static_cast<IPart*>(copiedPart));
    EXPECT_EQ(copiedRig->wiring.slots[0].part.get(), copiedPart);
    EXPECT_EQ(copiedRig->wiring.slots[0].face.get(), static_cast<IPart*>(outside)) << "outside: kept";
    EXPECT_EQ(copiedRig->wiring.slots[1].part.get(), outside);
    EXPECT_EQ(copiedRig->wiring.slots[1].face.get(), static_cast<IPart*>(copiedPart));
    EXPECT_EQ(copiedRig->direct.get(), static_cast<IPart*>(copiedPart));
    EXPECT_EQ(rig->main.part.get(), part) << "the template keeps its own";
}

TEST_F(InstantiateTest, CopiesAuthoredFieldsAndRemapsInternalReferences) {
    SceneObject* outside = SceneObject::Create("outside");
    SceneObject* root = SceneObject::CreateTemplate("Car");
    SceneObject* wheel = SceneObject::CreateTemplate("Wheel");
    // Parenting puts the wheel inside the copied tree; without it, references to the wheel would
    // count as outside ones.
    wheel->transform()->SetParent(root->transform());
    wheel->transform()->SetLocalPosition({1, 2, 3});
    auto* linker = root->AddComponent<Linker>();
    linker->power = 7;
    linker->target = wheel;
    // One outside and one inside entry in a single list: the copy must decide per element and keep
    // the order.
    linker->watched = {outside->transform(), wheel->transform()};
    linker->runtimeCounter = 99;
    auto* wheelLinker = wheel->AddComponent<Linker>();
    // A reference held by a child rather than by the root, to show that components further down
    // are copied by the same rules.
    wheelLinker->target = outside;

    SceneObject* copy = SceneObject::Instantiate(*root);

    // Only the root of the copy gets the "(Clone)" suffix; the child below keeps its plain name.
    EXPECT_EQ(copy->name(), "Car(Clone)");
    ASSERT_EQ(copy->transform()->childCount(), 1);
    SceneObject* wheelCopy = copy->transform()->GetChild(0)->sceneObject();
    EXPECT_EQ(wheelCopy->name(), "Wheel");
    EXPECT_NE(wheelCopy, wheel);
    EXPECT_EQ(wheelCopy->transform()->localPosition(), engine::Vector3(1, 2, 3));

    auto* copied = copy->GetComponent<Linker>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->power, 7);
    EXPECT_EQ(copied->runtimeCounter, 0);
    EXPECT_TRUE(copied->awokeWithPower); // creation hook ran after the fields were set
    EXPECT_EQ(copied->target.get(), wheelCopy);                    // inside: remapped
    EXPECT_EQ(copied->watched[0].get(), outside->transform());     // outside: kept
    EXPECT_EQ(copied->watched[1].get(), wheelCopy->transform());
    EXPECT_EQ(wheelCopy->GetComponent<Linker>()->target.get(), outside);
    // The copy of a template is a live object, which is why its Awake has run while the template's
    // has not.
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_FALSE(linker->hasAwoken()); // the template itself never wakes
}

TEST_F(InstantiateTest, UnderAParentAtAPose) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    SceneObject* original = SceneObject::Create("box");
    original->transform()->SetLocalPosition({1, 0, 0});

    // Without a pose the copy keeps its local position under the new parent: 10 + 1 = 11 on x.
    SceneObject* local = SceneObject::Instantiate(*original, parent->transform());
    EXPECT_EQ(local->transform()->parent(), parent->transform());
    EXPECT_EQ(local->transform()->position(), engine::Vector3(11, 0, 0));

    // The given pose is in world space. Taken as local it would end up at (10, 5, 0) under this
    // parent.
    SceneObject* posed = SceneObject::Instantiate(*original, engine::Vector3(0, 5, 0),
                                                  engine::Quaternion::Identity(), parent->transform());
    EXPECT_EQ(posed->transform()->position(), engine::Vector3(0, 5, 0));
}

TEST_F(InstantiateTest, DataAssetCopyIsIndependent) {
    auto* original = engine::DataAsset::Create<Settings>();
    original->SetName("Fast");
    original->speed = 4.0f;
    EXPECT_EQ(original->created, 1);
    auto* copy = engine::DataAsset::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Fast(Clone)");
    EXPECT_FLOAT_EQ(copy->speed, 4.0f);
    EXPECT_EQ(copy->created, 1);
    // Changes the copy and reads the original, so shared storage between the two would show.
    copy->speed = 1.0f;
    EXPECT_FLOAT_EQ(original->speed, 4.0f);
}

TEST_F(InstantiateTest, CopiesClassesWhoseEngineBaseIsNotTheirFirst) {
    auto* asset = engine::DataAsset::Create<TaggedSettings>();
    asset->speed = 4.0f;
    auto* assetCopy = engine::DataAsset::Instantiate(*asset);
    ASSERT_NE(assetCopy, nullptr);
    EXPECT_FLOAT_EQ(assetCopy->speed, 4.0f);
    EXPECT_EQ(assetCopy->tag, 3);

    SceneObject* original = SceneObject::Create("Tagged");
    original->AddComponent<TaggedComponent>()->power = 7;
    SceneObject* copy = SceneObject::Instantiate(*original);
    auto* component = copy->GetComponent<TaggedComponent>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->power, 7);
    // The component must belong to the copied object, not still name the original as its owner.
    EXPECT_EQ(component->sceneObject(), copy);
}

} // namespace
