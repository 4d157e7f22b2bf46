/*
 * Exercises component lookup on scene objects by concrete class, by interface, through children
 * and parents, and by name, plus the text forms and log capture that go with it. Small Pin and
 * Other components are attached through AddPin and Child, then queried, and Ids turns a lookup
 * result into plain numbers so that order can be compared in one expectation. Objects are created
 * with no scene named, and removals use DestroyImmediate so that the effect shows without stepping
 * a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/objects/component_cast.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"

using engine::SceneObject;

namespace {

// Deliberately unrelated to Component, so a lookup by IPin has to cross from the component base to
// a sibling base.
struct IPin {
    virtual ~IPin() = default;
    virtual int Id() const = 0;
};

class Pin : public engine::Component, public IPin {
public:
    int id = 0;
    int Id() const override { return id; }
};

class Other : public engine::Component {};

SceneObject* Child(SceneObject* parent, const char* name) {
    SceneObject* child = SceneObject::Create(name);
    // With false the child keeps its local values instead of its world placement; only the
    // hierarchy matters to these tests.
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

Pin* AddPin(SceneObject* object, int id) {
    auto* pin = object->AddComponent<Pin>();
    pin->id = id;
    return pin;
}

std::vector<int> Ids(const std::vector<IPin*>& pins) {
    std::vector<int> ids;
    // Calls through the interface pointer, so a pointer adjusted to the wrong base would show up
    // here as well as a wrong order.
    for (IPin* p : pins) ids.push_back(p->Id());
    return ids;
}

TEST(Lookup, ByClassAndByInterfaceInComponentOrder) {
    SceneObject* object = SceneObject::Create("o");
    // Other comes first and is no IPin, so the interface lookup must pass over it and the
    // transform before it reaches pin 1.
    object->AddComponent<Other>();
    AddPin(object, 1);
    AddPin(object, 2);
    EXPECT_EQ(object->GetComponent<IPin>()->Id(), 1);
    EXPECT_EQ(Ids(object->GetComponents<IPin>()), (std::vector<int>{1, 2}));
    Other* other = nullptr;
    EXPECT_TRUE(object->TryGetComponent(other));
    EXPECT_EQ(object->GetComponent<engine::Transform>(), object->transform());
}

struct ITag {
    virtual ~ITag() = default;
    int tag = 9;
};

// Three polymorphic bases give one object several base addresses. Going from IPin to ITag is a
// cast between siblings, which a plain static_cast could not do.
class Tagged : public engine::Component, public IPin, public ITag {
public:
    int Id() const override { return 5; }
};

// The remembered offset depends on the type cast from, not only on the
// object's type: the same object reached as Component and as IPin.
TEST(Lookup, CastsFromDifferentSourceTypesEachFindTheTarget) {
    auto* tagged = SceneObject::Create("o")->AddComponent<Tagged>();
    engine::Component* asComponent = tagged;
    IPin* asPin = tagged;
    // The second round repeats both casts after each has already run once, so a result remembered
    // from the first round is checked too. Alternating the source types would expose an offset
    // shared between them.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(engine::ComponentCast<ITag>(asComponent), static_cast<ITag*>(tagged));
        EXPECT_EQ(engine::ComponentCast<ITag>(asPin), static_cast<ITag*>(tagged));
    }
}

TEST(Lookup, ComponentsVersionMovesWithEveryAddAndRemoveOnly) {
    SceneObject* object = SceneObject::Create("versioned");
    uint32_t seen = object->componentsVersion();
    Pin* pin = AddPin(object, 1);
    EXPECT_NE(object->componentsVersion(), seen);
    seen = object->componentsVersion();
    // Switching active and enabled states changes no membership, so anything cached against the
    // version may stay valid across it.
    object->SetActive(false);
    object->SetActive(true);
    pin->SetEnabled(false);
    EXPECT_EQ(object->componentsVersion(), seen);
    engine::Object::DestroyImmediate(pin);
    EXPECT_NE(object->componentsVersion(), seen);
    EXPECT_EQ(object->GetComponent<Pin>(), nullptr);
}

// The first few components live inside the object; more move it to the heap.
TEST(Lookup, ManyComponentsKeepTheirOrderThroughAddsAndRemovals) {
    SceneObject* object = SceneObject::Create("crowded");
    std::vector<Pin*> pins;
    // Nine pins and the transform make ten components. Removing ids 1, 5 and 9 leaves seven, and
    // adding id 10 brings the total to eight.
    for (int id = 1; id <= 9; ++id) pins.push_back(AddPin(object, id));
    engine::Object::DestroyImmediate(pins[0]);
    engine::Object::DestroyImmediate(pins[4]);
    engine::Object::DestroyImmediate(pins[8]);
    AddPin(object, 10);
    EXPECT_EQ(Ids(object->GetComponents<IPin>()), (std::vector<int>{2, 3, 4, 6, 7, 8, 10}));
    ASSERT_EQ(object->components().size(), 8u);
    EXPECT_EQ(object->components()[0], object->transform());
    // pins[6] holds id 7. The transform is at 0, then ids 2, 3, 4, 6 and 7 take 1 to 5, so the
    // stored index must have followed the removals.
    EXPECT_EQ(pins[6]->IndexOnObject(), 5);
}

TEST(Lookup, AComponentAnswersItsObjectsNameThroughAnyHandle) {
    auto* pin = SceneObject::Create("board")->AddComponent<Pin>();
    const engine::Object* asObject = pin;
    EXPECT_EQ(asObject->name(), "board");
    EXPECT_EQ(asObject->ToString(), "board (Pin)");
    // The name belongs to the scene object, so renaming through the component renames the object.
    pin->SetName("renamed");
    EXPECT_EQ(pin->sceneObject()->name(), "renamed");
}

TEST(Lookup, InChildrenSelfFirstThenDepthFirst) {
    //   root(1)
    //   ├─ a(2)
    //   │  └─ a1(3)   inactive
    //   └─ b(4)
    SceneObject* root = SceneObject::Create("root");
    AddPin(root, 1);
    SceneObject* a = Child(root, "a");
    AddPin(a, 2);
    SceneObject* a1 = Child(a, "a1");
    AddPin(a1, 3);
    a1->SetActive(false);
    SceneObject* b = Child(root, "b");
    AddPin(b, 4);

    EXPECT_EQ(Ids(root->GetComponentsInChildren<IPin>()), (std::vector<int>{1, 2, 4}));
    // Passing true includes inactive objects. Id 3 lands before 4 because the subtree of a is
    // finished before b is visited.
    EXPECT_EQ(Ids(root->GetComponentsInChildren<IPin>(true)), (std::vector<int>{1, 2, 3, 4}));
    // The upward search begins at the object itself, so a1 answers with its own pin 3 and not with
    // pin 2 of its parent.
    EXPECT_EQ(a1->GetComponentInParent<IPin>(true)->Id(), 3);
    EXPECT_EQ(b->GetComponentInParent<Other>(), nullptr);
    // A path is resolved relative to the transform and reaches the inactive a1, unlike the search
    // by name below.
    EXPECT_EQ(root->transform()->Find("a/a1"), a1->transform());
    EXPECT_EQ(SceneObject::Find("a1"), nullptr); // inactive
    EXPECT_EQ(SceneObject::Find("b"), b);
    EXPECT_EQ(engine::FindFirstObjectOfType<Pin>()->id, 1);
}

TEST(Lookup, TextFormOfAnObject) {
    SceneObject* object = SceneObject::Create("Pin 3");
    auto* pin = AddPin(object, 3);
    EXPECT_EQ(object->ToString(), "Pin 3 (SceneObject)");
    EXPECT_EQ(pin->ToString(), "Pin 3 (Pin)");
}

TEST(Log, CaptureKeepsExactTextsLevelsAndContext) {
    SceneObject* object = SceneObject::Create("ctx");
    engine::LogCapture log;
    engine::Debug::Log("CREATING SINGLETON = X - Info = Y");
    engine::Debug::LogWarning("careful", object);
    engine::Debug::LogError("broken");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"CREATING SINGLETON = X - Info = Y", "careful", "broken"}));
    EXPECT_EQ(log.Lines()[1].level, engine::LogLevel::Warning);
    // The context is recorded as an instance id, so the comparison needs no pointer to the logged
    // object.
    EXPECT_EQ(log.Lines()[1].contextId, object->GetInstanceID());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

} // namespace
