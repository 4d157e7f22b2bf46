// Short type names, pseudo keys and the key a variable reports.

#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_registry.h"
#include "engine/math/vector3.h"
#include "framework/variables/core/short_type_name.h"
#include "framework/variables/core/typed_variable.h"
#include "framework/variables/keys/variable_pseudo.h"

namespace kestrun {
namespace {

using engine::TypeOf;

// A bare struct without a Describe hook, used to check the name given to a type that supplies no
// description.
struct Inventory {};

TEST(ShortTypeNameTest, NamesScalarsByRuntimeNameAndGenericsByArity) {
    EXPECT_EQ(ShortTypeName<float>(), "Single");
    EXPECT_EQ(ShortTypeName<int>(), "Int32");
    EXPECT_EQ(ShortTypeName<bool>(), "Boolean");
    EXPECT_EQ(ShortTypeName<std::string>(), "String");
    // A generic type shows its base name and its number of type arguments, here one. The element
    // type float does not appear, so the short name alone does not identify the list type.
    EXPECT_EQ(ShortTypeName<std::vector<float>>(), "List`1");
    EXPECT_EQ(ShortTypeName<engine::Vector3>(), "Vector3");
    EXPECT_EQ(ShortTypeName<Inventory>(), "Inventory");
    // The shared pointer is looked through, so a class has the same short name whether it is held
    // directly or by handle.
    EXPECT_EQ(ShortTypeName<std::shared_ptr<Inventory>>(), "Inventory");
}

TEST(VariablePseudoTest, AnswersAsAKeyOfItsIdAndType) {
    VariablePseudo key("coins", &TypeOf<float>());
    EXPECT_EQ(key.VariableID(), "coins");
    EXPECT_EQ(key.StringID(), "coins");
    // Types are compared by the address of their TypeInfo, which works because TypeOf returns the
    // same object for the same type.
    EXPECT_EQ(key.ValueType(), &TypeOf<float>());
    // The group name is "Pseudo-" followed by the short type name, so float, whose short name is
    // Single, gives "Pseudo-Single".
    EXPECT_EQ(key.GlobalBlackboardID(), "Pseudo-Single");
    EXPECT_FALSE(key.ShowInSceneGUI());
    EXPECT_TRUE(key.ImportableBlackboardIDs().empty());

    CustomVariable<float> variable;
    variable.SetValue(3.0f);
    // The variable holds 3, yet the answer is a null box: a pseudo key does not copy values, even
    // from a variable of its own type.
    EXPECT_TRUE(key.CopyValue(&variable).IsNull());

    VariablePseudo list("scores", &TypeOf<std::vector<float>>());
    EXPECT_EQ(list.GlobalBlackboardID(), "Pseudo-List`1");
}

TEST(VariablePseudoTest, CopiesAreEqualAndSeparateConstructionsAreNot) {
    VariablePseudo a("coins", &TypeOf<int>());
    VariablePseudo b("coins", &TypeOf<int>());
    VariablePseudo copy = a;

    EXPECT_EQ(copy, a);
    EXPECT_EQ(copy.Hash(), a.Hash());
    // Both keys have the same id and type and still differ. Equality also depends on which
    // construction a key comes from, and a copy carries that origin along.
    EXPECT_NE(a, b);

    std::unordered_set<VariablePseudo> keys{a};
    EXPECT_TRUE(keys.contains(copy));
    EXPECT_FALSE(keys.contains(b));
}

TEST(VariablePseudoTest, AskingForTheImportListKeepsTheKeyItsOwnEqual) {
    VariablePseudo a("coins", &TypeOf<int>());
    VariablePseudo filed = a;
    std::unordered_set<VariablePseudo> keys{filed};

    const std::vector<std::string>* first = &filed.ImportableBlackboardIDs();
    EXPECT_EQ(&filed.ImportableBlackboardIDs(), first);
    // Addresses are compared, not contents. The original and its copy answer with the very same
    // list object, and asking for it must not disturb the equality by which the set finds the key.
    EXPECT_EQ(&a.ImportableBlackboardIDs(), first);
    EXPECT_TRUE(keys.contains(a));
}

TEST(VariablePseudoTest, AKeyMadeWithoutTheConstructorMakesOneListOnce) {
    VariablePseudo key;
    // A default-constructed key gets its list at the latest when first asked, and must then keep
    // it. A copy made afterwards still equals the original.
    const std::vector<std::string>* first = &key.ImportableBlackboardIDs();
    EXPECT_TRUE(first->empty());
    EXPECT_EQ(&key.ImportableBlackboardIDs(), first);
    VariablePseudo copy = key;
    EXPECT_EQ(copy, key);
    // Without a value type there is no short name to append, so only the prefix remains, and the
    // missing type must not be dereferenced.
    EXPECT_EQ(key.GlobalBlackboardID(), "Pseudo-");
}

TEST(VariablePseudoTest, SetIDEditorChangesOnlyTheValueItIsCalledOn) {
    VariablePseudo a("coins", &TypeOf<int>());
    VariablePseudo copy = a;
    copy.SetIDEditor("gems");
    EXPECT_EQ(copy.VariableID(), "gems");
    EXPECT_EQ(a.VariableID(), "coins");
    // The id takes part in equality, so a renamed copy no longer matches its original even though
    // both come from one construction.
    EXPECT_NE(copy, a);
}

// A key asset as far as a variable can tell: a data asset answering the
// key-asset interface.
class FakeKeyAsset : public engine::DataAsset, public ICustomVariableKeyProvider {
public:
    bool ShowInSceneGUI() const override { return true; }
    std::string GlobalBlackboardID() const override { return "Global"; }
    std::string VariableID() const override { return "asset_coins"; }
    const engine::TypeInfo* ValueType() const override { return &TypeOf<int>(); }
    // The reference points into the asset itself and is valid only as long as the asset lives.
    const std::vector<std::string>& ImportableBlackboardIDs() const override { return ids_; }
    engine::Boxed CopyValue(const IVariable<>*) const override { return {}; }
    std::string StringID() const override { return VariableID(); }
    void SetIDEditor(const std::string&) override {}
    const engine::TypeInfo& VariableType() const override { return TypeOf<CustomVariable<int>>(); }

private:
    std::vector<std::string> ids_;
};


TEST(AssignedKeyTest, PrefersALiveKeyAssetOverThePseudoKey) {
    CustomVariable<int> variable;
    VariablePseudo pseudo("coins", &TypeOf<int>());
    auto* asset = engine::DataAsset::Create<FakeKeyAsset>();

    variable.SetAssignedKey(&pseudo);
    EXPECT_EQ(variable.AssignedKey().VariableID(), "coins");
    EXPECT_EQ(dynamic_cast<const VariablePseudo&>(variable.AssignedKey()), pseudo);

    variable.SetAssignedKey(asset);
    // The asset has several base classes, so its key interface may lie at another address than the
    // object. Casting to the interface first makes the two pointers comparable.
    EXPECT_EQ(&variable.AssignedKey(), static_cast<const IVariableKeyProvider<>*>(asset));

    // A pseudo key written later is kept, but the asset is still reported.
    VariablePseudo later("later", &TypeOf<int>());
    variable.SetAssignedKey(&later);
    EXPECT_EQ(variable.AssignedKey().VariableID(), "asset_coins");
    EXPECT_EQ(variable.PseudoKey(), later);

    // Once the asset is destroyed the variable falls back to the pseudo key written last, "later",
    // and not to the earlier "coins".
    engine::Object::DestroyImmediate(asset);
    EXPECT_EQ(variable.CustomKey(), nullptr);
    EXPECT_EQ(variable.AssignedKey().VariableID(), "later");
}

TEST(AssignedKeyTest, NullChangesNothing) {
    CustomVariable<int> variable;
    VariablePseudo pseudo("coins", &TypeOf<int>());
    variable.SetAssignedKey(&pseudo);
    // Assigning null does not clear the key, so it cannot be used to remove one.
    variable.SetAssignedKey(nullptr);
    EXPECT_EQ(variable.PseudoKey(), pseudo);
}

TEST(AssignedKeyTest, WithoutAnyKeyReportsAnEmptyPseudoKey) {
    CustomVariable<int> variable;
    // AssignedKey returns a reference and so needs an object even when no key was set. Callers
    // recognise that case by the empty id, whereas CustomKey answers null.
    EXPECT_EQ(variable.AssignedKey().VariableID(), "");
    EXPECT_EQ(variable.CustomKey(), nullptr);
}

} // namespace
} // namespace kestrun
