// The authoring fill of a collection create field from a scene hierarchy:
// hierarchy order, inactive objects left out, and the tag rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/fields/create_fields/collection_create_fields.h"
#include "framework/fields/create_fields/fill_list_by_children.h"
#include "framework/foundation/services/tag_container.h"
#include "framework/foundation/services/tag_definer.h"
#include "tests/framework/blackboards/blackboard_test_support.h"

namespace kestrun {
namespace {

using engine::SceneObject;

// The element the fills collect; its label names it in the expectations.
class Marker : public engine::Component {
public:
    std::string label;
    static void Describe(engine::TypeBuilder<Marker>& t) { t.Base<engine::Component>(); }
};

class MarkerListKey : public ListCustomVariableKey<engine::Ref<Marker>> {
public:
    static void Describe(engine::TypeBuilder<MarkerListKey>& t) { t.Base<ListCustomVariableKey<engine::Ref<Marker>>>(); }
};

std::vector<std::string> Labels(const std::vector<engine::Ref<Marker>>& list) {
    std::vector<std::string> labels;
    for (const engine::Ref<Marker>& marker : list) labels.push_back(marker ? marker->label : "-");
    return labels;
}

// root        markers r1 r2
//   a         marker a; container {T}
//   hidden    marker h (inactive)
//   c         definers X, T; markers c1 c2
//     d       marker d
//   e         container {U}, definer T; marker e
//   f         container {T}, no marker
class FillListByChildrenTest : public ::testing::Test {
protected:
    SceneObject* Child(SceneObject* parent, const std::string& name) {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetParent(parent->transform());
        return object;
    }
    void Mark(SceneObject* object, const std::string& label) { object->AddComponent<Marker>()->label = label; }
    void Contain(SceneObject* object, const std::string& tag) {
        object->AddComponent<TagContainer>()->tagList().push_back(tag);
    }
    void Define(SceneObject* object, const std::string& tag) { object->AddComponent<TagDefiner>()->SetTag(tag); }

    void SetUp() override {
        Mark(root, "r1");
        Mark(root, "r2");
        SceneObject* a = Child(root, "a");
        Mark(a, "a");
        Contain(a, "T");
        SceneObject* hidden = Child(root, "hidden");
        Mark(hidden, "h");
        Define(hidden, "T");
        hidden->SetActive(false);
        SceneObject* c = Child(root, "c");
        Define(c, "X");
        Define(c, "T");
        Mark(c, "c1");
        Mark(c, "c2");
        Mark(Child(c, "d"), "d");
        SceneObject* e = Child(root, "e");
        Contain(e, "U");
        Define(e, "T");
        Mark(e, "e");
        Contain(Child(root, "f"), "T");
    }

    SceneObject* root = SceneObject::Create("root");
};

TEST_F(FillListByChildrenTest, FillsByTagInHierarchyOrder) {
    struct Case {
        std::string tag;
        bool clearFirst;
        bool withParent;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"", false, true, {"old", "r1", "r2", "a", "c1", "c2", "d", "e"}},
        {"", true, true, {"r1", "r2", "a", "c1", "c2", "d", "e"}},
        // A container holding the tag, else a definer naming it; the first marker only.
        {"T", true, true, {"a", "c1", "e"}},
        {"X", true, true, {"c1"}},
        {"U", false, true, {"old", "e"}},
        {"none", true, true, {}},
        {"", false, false, {"old"}},
        {"", true, false, {}},
    };
    for (const Case& c : cases) {
        Marker* old = SceneObject::Create("elsewhere")->AddComponent<Marker>();
        old->label = "old";
        std::vector<engine::Ref<Marker>> list{old};
        FillListByChildren(list, c.clearFirst, c.withParent ? root->transform() : nullptr, c.tag);
        EXPECT_EQ(Labels(list), c.expected) << "tag '" << c.tag << "'";
    }
}

TEST_F(FillListByChildrenTest, TheFieldFillsItsOwnItemsAndRepeatsStay) {
    VariableCreateFieldList<MarkerListKey, engine::Ref<Marker>> field;
    field.SetParent(root->transform()->Find("c"));
    field.SetTag("T");

    field.FillListByChildren();
    field.FillListByChildren();
    EXPECT_EQ(Labels(*field.InitialValues), (std::vector<std::string>{"c1", "c1"}));

    field.SetClearFirst(true);
    field.SetTag("");
    field.FillListByChildren();
    EXPECT_EQ(Labels(*field.InitialValues), (std::vector<std::string>{"c1", "c2", "d"}));
}

} // namespace
} // namespace kestrun
