/*
 * Exercises the helpers that search, change and destroy scene objects, together with the pointer
 * chains that lead from one object to another. A few tiny component types supply the interfaces
 * the helpers look for. Tests build short hierarchies with Child and compare the results by name
 * or by pointer, so the order of a traversal is checked as well as its content. Destruction is
 * followed through engine::Ref handles, which turn empty when their object goes. Play state, layer
 * names and registered scenes are set through static calls, not on a single object.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/scene/layer_mask.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/foundation/base/i_castable_interface.h"
#include "framework/foundation/base/i_collider_owner_pointer.h"
#include "framework/foundation/base/i_component_interface.h"
#include "framework/foundation/base/i_reference_pointer.h"
#include "framework/foundation/extensions/k_pointer_util.h"
#include "framework/foundation/extensions/k_scene_object_extension.h"
#include "framework/foundation/extensions/k_string_extension.h"
#include "framework/foundation/extensions/k_transform_extension.h"
#include "framework/foundation/base/main_behaviour_interface.h"

namespace {

using engine::SceneObject;
using engine::Transform;
using kestrun::KSceneObjectExtension;
using kestrun::KTransformExtension;

// Carries no interface and no state, so it can be found only by its type among the components of
// an object.
class Marker : public engine::Component {};

// Component and IComponentInterface both offer these three accessors, and each override settles on
// the Component one. The qualified calls matter: a plain name() would call this override again
// without end.
class Speaker : public engine::Component, public kestrun::IComponentInterface {
public:
    const std::string& name() const override { return Component::name(); }
    SceneObject* sceneObject() const override { return Component::sceneObject(); }
    Transform* transform() const override { return Component::transform(); }
};

// Unrelated to Component. The virtual destructor makes it polymorphic, which a dynamic cast to or
// from it requires.
struct ITalks {
    virtual ~ITalks() = default;
};
// Joins ITalks and ICastableInterface to a Speaker, so the cast tests have one component that can
// be reached through several unrelated bases.
class Talker : public Speaker, public ITalks, public kestrun::ICastableInterface {};

// Points at a transform; its chain end is what KPointerUtil finds.
class TransformPointer : public engine::Component, public kestrun::IReferencePointer<Transform> {
public:
    // Null until a test wires the chain. It is a plain pointer that owns nothing.
    Transform* target = nullptr;
    Transform* Pointed() const override { return target; }
    Transform* GetFinal() const override { return kestrun::KPointerUtil::GetFinalPointed<Transform>(*this); }
};

// Gives the owner chains something to end at; the tests compare only which Unit is returned.
class Unit : public engine::Component, public kestrun::IMainBehaviour {};

// Points a collider at its owner; owners may carry pointers of their own.
class OwnerPointer : public engine::Component, public kestrun::IColliderOwnerPointer {
public:
    // Null means the collider has no owner, and the search then answers null without needing a
    // cycle.
    kestrun::IMainBehaviour* owner = nullptr;
    kestrun::IMainBehaviour* Owner() const override { return owner; }
    const std::string& name() const override { return Component::name(); }
    SceneObject* sceneObject() const override { return Component::sceneObject(); }
    Transform* transform() const override { return Component::transform(); }
};

// Parents the new object through its transform and returns it, so deeper levels can be chained
// from the result.
SceneObject* Child(SceneObject* parent, const std::string& name) {
    SceneObject* child = SceneObject::Create(name);
    child->transform()->SetParent(parent->transform());
    return child;
}

// Turns transforms into names in the order given, so a failed comparison prints readable lists.
// The list must hold no null, as each entry is dereferenced.
std::vector<std::string> Names(const std::vector<Transform*>& transforms) {
    std::vector<std::string> names;
    for (Transform* t : transforms) names.push_back(t->sceneObject()->name());
    return names;
}

TEST(KSceneObjectExtensionTest, DestroyFollowsThePlayState) {
    engine::Application::SetPlaying(true);
    // A handle is used instead of a raw pointer because it turns empty once the object is
    // destroyed, which a raw pointer cannot show.
    engine::Ref<SceneObject> played = SceneObject::Create("played");
    KSceneObjectExtension::Destroy(played.get());
    EXPECT_TRUE(played) << "reachable until the end of the frame";
    // While playing, destruction is put off, so the object is still reachable before this step and
    // gone after it. Outside play, as below, the object is gone as soon as Destroy returns.
    engine::Application::Step(0.016f);
    EXPECT_FALSE(played);

    engine::Application::SetPlaying(false);
    engine::Ref<SceneObject> edited = SceneObject::Create("edited");
    KSceneObjectExtension::Destroy(edited.get());
    EXPECT_FALSE(edited);
    // The play state belongs to the application and not to this test, so it is switched back for
    // whatever runs next.
    engine::Application::SetPlaying(true);
}

TEST(KSceneObjectExtensionTest, DestroyAllEmptiesItsList) {
    // The helper empties the list it is given, so separate handles are needed to see what became
    // of the objects. The list is empty at once, while the handles are checked after the step.
    std::vector<engine::Ref<SceneObject>> handles;
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 3; ++i) {
        objects.push_back(SceneObject::Create("o"));
        handles.push_back(objects.back());
    }
    KSceneObjectExtension::DestroyAllSceneObjects(objects);
    EXPECT_TRUE(objects.empty());
    engine::Application::Step(0.016f);
    for (auto& handle : handles) EXPECT_FALSE(handle);

    std::vector<Marker*> markers{SceneObject::Create("m")->AddComponent<Marker>()};
    KSceneObjectExtension::DestroyAll(markers);
    EXPECT_TRUE(markers.empty());
}

TEST(KSceneObjectExtensionTest, AddOrGetAddsOnlyOnce) {
    SceneObject* o = SceneObject::Create("o");
    Marker* first = KSceneObjectExtension::AddOrGetComponent<Marker>(*o);
    EXPECT_EQ(KSceneObjectExtension::AddOrGetComponent<Marker>(*o), first);
    EXPECT_EQ(o->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(KSceneObjectExtension::Get<Marker>(*o), first);

    int calls = 0;
    // The two callbacks add different amounts: 1 if the right marker arrives, 10 if the missing
    // Speaker is wrongly reported. A total of 1 therefore proves both cases at once. The first
    // call starts from a component, the second from the object.
    KSceneObjectExtension::TryGetAndDo<Marker>(*first, [&](Marker* m) { calls += m == first; });
    KSceneObjectExtension::TryGetAndDo<Speaker>(*o, [&](Speaker*) { calls += 10; });
    EXPECT_EQ(calls, 1);
    std::vector<Marker*> seen;
    EXPECT_EQ(KSceneObjectExtension::GetAllAndInvoke<Marker>(*o, [&](Marker* m) { seen.push_back(m); }).size(), 1u);
    EXPECT_EQ(seen.size(), 1u);
}

TEST(KSceneObjectExtensionTest, InterfaceCasts) {
    SceneObject* o = SceneObject::Create("o");
    Talker* talker = o->AddComponent<Talker>();
    Speaker* plain = SceneObject::Create("p")->AddComponent<Speaker>();
    Marker* marker = o->AddComponent<Marker>();

    EXPECT_EQ(KSceneObjectExtension::ComponentInterfaceAs<ITalks>(talker), talker);
    // Talker is not a Marker itself, so the cast falls back to the other components of its object
    // and finds the one added above. The plain Speaker sits on an object without a Marker and gets
    // null.
    EXPECT_EQ(KSceneObjectExtension::ComponentInterfaceAs<Marker>(talker), marker);
    EXPECT_EQ(KSceneObjectExtension::ComponentInterfaceAs<Marker>(plain), nullptr);
    EXPECT_EQ(KSceneObjectExtension::InterfaceAs<ITalks>(talker), talker);
    EXPECT_EQ(KSceneObjectExtension::As<Marker>(marker), marker);
    // As tests the given object only. The SceneObject does carry a Marker, but its components are
    // not searched.
    EXPECT_EQ(KSceneObjectExtension::As<Marker>(o), nullptr);
    EXPECT_EQ(talker->GetComponent<Marker>(), marker);
    EXPECT_EQ(talker->name(), "o");
}

TEST(KSceneObjectExtensionTest, ChildObjectsAndMembership) {
    SceneObject* root = SceneObject::Create("root");
    EXPECT_TRUE(KSceneObjectExtension::GetChildSceneObjects(*root, true).empty());
    // The flag leaves out the starting object when true. Without children, the result is therefore
    // empty in one case and holds just the root in the other.
    EXPECT_EQ(KSceneObjectExtension::GetChildSceneObjects(*root, false), std::vector<SceneObject*>{root});

    SceneObject* a = Child(root, "a");
    SceneObject* b = Child(a, "b");
    SceneObject* hidden = Child(root, "hidden");
    hidden->SetActive(false);
    // A parent comes before its child, and the inactive object is left out. The overload taking a
    // transform, used next, includes its starting object, so it lists a as well.
    EXPECT_EQ(KSceneObjectExtension::GetChildSceneObjects(*root, true), (std::vector<SceneObject*>{a, b}));
    EXPECT_EQ(KSceneObjectExtension::GetChildSceneObjects(*a->transform()), (std::vector<SceneObject*>{a, b}));
    EXPECT_TRUE(KSceneObjectExtension::HasChild(*root, *b));
    EXPECT_FALSE(KSceneObjectExtension::HasChild(*root, *root));
    // HasChild follows the same search: it sees the grandchild b, but neither the root itself nor
    // an inactive child.
    EXPECT_FALSE(KSceneObjectExtension::HasChild(*root, *hidden));
}

TEST(KSceneObjectExtensionTest, ActivationAndLayers) {
    std::vector<SceneObject*> list{SceneObject::Create("a"), SceneObject::Create("b")};
    SceneObject* child = Child(list[0], "child");
    KSceneObjectExtension::SetActiveAll(list, false);
    EXPECT_FALSE(list[0]->activeSelf());
    EXPECT_FALSE(list[1]->activeSelf());

    engine::LayerMask::SetLayerName(8, "Rope");
    KSceneObjectExtension::SetLayer(list, "Rope");
    EXPECT_EQ(list[1]->layer(), 8);
    // The layer is set on the listed objects only; a child of the first one keeps its layer 0.
    EXPECT_EQ(child->layer(), 0);
    engine::LogCapture capture;
    // An unknown layer name leaves the old layer in place and logs one error for each object in
    // the list, hence 2.
    KSceneObjectExtension::SetLayer(list, "Nowhere");
    EXPECT_EQ(list[0]->layer(), 8);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
}

TEST(KSceneObjectExtensionTest, TemplatesBelongToNoLoadedScene) {
    // The callback fills the scene when it is loaded. It puts in one root object, which the test
    // then takes as the front of the root list.
    engine::SceneManager::RegisterScene("Board", [](engine::Scene& scene) {
        SceneObject::CreateIn(&scene, "pin");
        return true;
    });
    engine::Scene* board = engine::SceneManager::LoadScene("Board");
    // Fatal, because the next line dereferences the scene.
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(KSceneObjectExtension::IsTemplate(*board->GetRootGameObjects().front()));
    EXPECT_TRUE(KSceneObjectExtension::IsTemplate(*SceneObject::CreateTemplate("prefab")));
}

TEST(KPointerUtilTest, ChainsEndAtTheFirstObjectWithoutAPointer) {
    SceneObject* first = SceneObject::Create("first");
    SceneObject* middle = SceneObject::Create("middle");
    SceneObject* last = SceneObject::Create("last");
    first->AddComponent<TransformPointer>()->target = middle->transform();
    middle->AddComponent<TransformPointer>()->target = last->transform();
    // The last object gets a component, but no pointer, and that is what ends the chain. The
    // marker also gives the lookup in the pointed root something to find.
    last->AddComponent<Marker>();
    EXPECT_EQ(first->GetComponent<TransformPointer>()->GetFinal(), last->transform());
    EXPECT_EQ(KSceneObjectExtension::GetPointedRootSceneObject(*first), last);
    EXPECT_EQ(KSceneObjectExtension::GetComponentInPointedRoot<Marker>(*first), last->GetComponent<Marker>());
    // An object without a pointer is its own root, so callers need no special case for it.
    EXPECT_EQ(KSceneObjectExtension::GetPointedRootSceneObject(*last), last);
}

TEST(KPointerUtilTest, ACycleIsLoggedAndAnswersNothing) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    // a points to b and b back to a, so following the chain would not end by itself. The helper
    // notices this, logs once and answers null.
    a->AddComponent<TransformPointer>()->target = b->transform();
    b->AddComponent<TransformPointer>()->target = a->transform();
    engine::LogCapture capture;
    EXPECT_EQ(a->GetComponent<TransformPointer>()->GetFinal(), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    // The root lookup does not pass that null on but falls back to the object it started from. The
    // error count is read before this call, so it covers the direct lookup alone.
    EXPECT_EQ(KSceneObjectExtension::GetPointedRootSceneObject(*a), a);
}

TEST(KPointerUtilTest, ColliderOwnersChainToTheLastOwner) {
    SceneObject* collider = SceneObject::Create("collider");
    SceneObject* limb = SceneObject::Create("limb");
    SceneObject* body = SceneObject::Create("body");
    Unit* limbMain = limb->AddComponent<Unit>();
    Unit* bodyMain = body->AddComponent<Unit>();
    OwnerPointer* first = collider->AddComponent<OwnerPointer>();
    first->owner = limbMain;
    // The search goes from the collider to the limb's Unit, finds another OwnerPointer on the limb
    // and follows it to the body. The body has none yet, so its Unit is the final owner. Starting
    // in the middle leads to the same end.
    limb->AddComponent<OwnerPointer>()->owner = bodyMain;
    EXPECT_EQ(kestrun::KPointerUtil::GetFinalColliderOwner(*first), bodyMain);
    EXPECT_EQ(kestrun::KPointerUtil::GetFinalColliderOwner(*limb->GetComponent<OwnerPointer>()), bodyMain);

    OwnerPointer* ownerless = SceneObject::Create("loose")->AddComponent<OwnerPointer>();
    EXPECT_EQ(kestrun::KPointerUtil::GetFinalColliderOwner(*ownerless), nullptr);

    body->AddComponent<OwnerPointer>()->owner = limbMain; // limb -> body -> limb
    engine::LogCapture capture;
    EXPECT_EQ(kestrun::KPointerUtil::GetFinalColliderOwner(*first), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

// The tree is root with children a and c, and bone_b under a. Tests rely on this order, and on
// bone_b and c alone carrying the tag Hand.
class TreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = SceneObject::Create("root");
        a = Child(root, "a");
        b = Child(a, "bone_b");
        c = Child(root, "c");
        b->SetTag("Hand");
        c->SetTag("Hand");
    }
    SceneObject *root = nullptr, *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(TreeTest, TaggedDescendantsComeInPostOrder) {
    // Children come before their parent: bone_b is listed ahead of a. The starting transform is
    // not part of the result.
    EXPECT_EQ(Names(KTransformExtension::GetAllChildrenWithTag(*root->transform(), "")),
              (std::vector<std::string>{"bone_b", "a", "c"}));
    EXPECT_EQ(Names(KTransformExtension::GetAllChildrenWithTag(*root->transform(), "Hand")),
              (std::vector<std::string>{"bone_b", "c"}));
    EXPECT_EQ(Names(KTransformExtension::GetAllChildrenWithTag(*a->transform(), "")),
              (std::vector<std::string>{"bone_b"}));
}

TEST_F(TreeTest, NameSearchesStartWithTheTransformItself) {
    EXPECT_EQ(KTransformExtension::FindNamedTransformInChildren(*root->transform(), "root"), root->transform());
    EXPECT_EQ(KTransformExtension::FindNamedTransformInChildren(*root->transform(), "bone_b"), b->transform());
    // The plain name search wants the whole name, so bone does not find bone_b. The search below
    // takes any part of a name, such as one, but respects case.
    EXPECT_EQ(KTransformExtension::FindNamedTransformInChildren(*root->transform(), "bone"), nullptr);
    EXPECT_EQ(KTransformExtension::FindTransformContainsStringInChildren(*root->transform(), "one"), b->transform());
    EXPECT_EQ(KTransformExtension::FindTransformContainsStringInChildren(*root->transform(), "BONE"), nullptr);
}

TEST_F(TreeTest, ChildCollections) {
    EXPECT_EQ(Names(KTransformExtension::GetFirstChildren(*root->transform())), (std::vector<std::string>{"a", "c"}));
    // Here a parent comes before its child, unlike the tag search, which lists bone_b ahead of a.
    // The first-children variants stop after one level and so miss bone_b.
    EXPECT_EQ(Names(KTransformExtension::GetComponentsInChildrenIgnoreSelf<Transform>(*root->transform())),
              (std::vector<std::string>{"a", "bone_b", "c"}));
    EXPECT_EQ(Names(KTransformExtension::GetComponentsInFirstChildren<Transform>(*root->transform())),
              (std::vector<std::string>{"a", "c"}));
    std::vector<std::string> visited;
    KTransformExtension::DoForeachChild(*root->transform(),
                                        [&](Transform* t) { visited.push_back(t->sceneObject()->name()); });
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "c"}));
}

TEST(KTransformPlacementTest, AxisSetters) {
    Transform& t = *SceneObject::Create("t")->transform();
    t.SetPosition({1, 2, 3});
    // An explicit nullopt keeps an axis, but leaving out the third argument does not: z drops from
    // 3 to 0 here. A caller that wants to keep z has to say so.
    KTransformExtension::SetPositionWith(t, 5.0f, std::nullopt);
    EXPECT_TRUE(t.position() == engine::Vector3(5, 2, 0));
    KTransformExtension::SetPositionWith(t, std::nullopt, 7.0f, 9.0f);
    EXPECT_TRUE(t.position() == engine::Vector3(5, 7, 9));
    KTransformExtension::SetPositionX(t, 1);
    KTransformExtension::SetPositionZ(t, 2);
    // Flatten clears the height only, taking y from 7 to 0 while x and z keep the 1 and 2 just
    // set.
    KTransformExtension::Flatten(t);
    EXPECT_TRUE(t.position() == engine::Vector3(1, 0, 2));
    KTransformExtension::MoveDelta(t, {1, 1, 1});
    EXPECT_TRUE(t.position() == engine::Vector3(2, 1, 3));
    KTransformExtension::SetAllPosition(t, 4);
    EXPECT_TRUE(t.position() == engine::Vector3(4, 4, 4));
    KTransformExtension::SetAllScale(t, 2);
    EXPECT_TRUE(t.localScale() == engine::Vector3(2, 2, 2));
    KTransformExtension::SetAllRotation(t, 30);
    EXPECT_TRUE(t.rotation() == engine::Quaternion::Euler(30, 30, 30));
    // Resets the local position and rotation but not the scale, which still holds the 2 set above.
    KTransformExtension::ResetLocalPosRot(t);
    EXPECT_TRUE(t.localPosition() == engine::Vector3::Zero());
    EXPECT_TRUE(t.localRotation() == engine::Quaternion::Identity());
    EXPECT_TRUE(t.localScale() == engine::Vector3(2, 2, 2));

    Transform& other = *SceneObject::Create("other")->transform();
    other.SetPosition({3, 3, 3});
    other.SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // Copies world position and rotation together, so the transform ends up both where the other
    // stands and facing the same way.
    KTransformExtension::TeleportWorld(t, other);
    EXPECT_TRUE(t.position() == other.position());
    EXPECT_TRUE(t.rotation() == other.rotation());
}

TEST(KStringExtensionTest, FriendlyWordsAndJoins) {
    // The first letter is raised and the rest lowered, so hELLO loses its capitals too.
    EXPECT_EQ(kestrun::KStringExtension::GetFriendlyWord("hELLO"), "Hello");
    EXPECT_EQ(kestrun::KStringExtension::GetFriendlyWord("x"), "X");
    EXPECT_THROW(kestrun::KStringExtension::GetFriendlyWord(std::nullopt), engine::ArgumentNullError);
    try {
        kestrun::KStringExtension::GetFriendlyWord("");
        FAIL() << "an empty text must raise";
    } catch (const engine::ArgumentNullError&) {
        FAIL() << "an empty text is not a missing one";
    } catch (const engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "input cannot be empty");
    }
    // The separator goes between the parts only: three parts get two separators, and a single part
    // gets none.
    EXPECT_EQ(kestrun::KStringExtension::CombineWithSeparator({"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(kestrun::KStringExtension::CombineWithSeparator({"a"}, ", "), "a");
    EXPECT_EQ(kestrun::KStringExtension::CombineWithSeparator({}, ", "), "");
    // Evaluated at compile time, so it also requires Not to be usable in constant expressions; a
    // change there would stop the build rather than fail a run.
    static_assert(kestrun::KBooleanExtensions::Not(false));
}

} // namespace
