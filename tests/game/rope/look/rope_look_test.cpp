// The rope look: a rope drawn in a level takes its configuration's look
// (a tube in a material chosen by the environment colour, or a chain of
// links), the store look takes the selected item's look with its guards
// and fallbacks, and pins show the environment's colour variant.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../drawing/rope_level.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rope/rope_renderer.h"
#include "framework/variables/key_families/engine_keys.h"
#include "game/rope/look/colored_environment.h"
#include "game/rope/look/rope_chain_renderer.h"
#include "game/rope/look/rope_material.h"
#include "game/rope/look/rope_visual_configuration.h"
#include "game/rope/look/store_item_templates.h"

namespace game::test {
namespace {

using velmor::BasicColor;

// The name and colour are what the tests compare, so each material gets its own pair.
engine::Material* MaterialOf(const std::string& name, engine::Color color) {
    auto* m = engine::DataAsset::Create<engine::Material>();
    m->SetName(name);
    m->color = color;
    return m;
}

// The colour is set while the object is inactive because activation is the moment it becomes the
// game's colour. Call this before drawing ropes or activating pins that should follow it.
void SetEnvironment(BasicColor color) {
    engine::SceneObject* o = engine::SceneObject::Create("Environment");
    o->SetActive(false);
    o->AddComponent<ColoredEnvironment>()->color = color;
    o->SetActive(true);
}

// Each instance creates its own set of materials. Only blue and red go into the colour dictionary;
// plain serves as a look's own material, and gold can be reached only through a store item, so it
// cannot be picked by an environment colour.
struct Looks {
    engine::Material* plain = MaterialOf("Plain", {0.5f, 0.5f, 0.5f, 1});
    engine::Material* blue = MaterialOf("BlueRope", {0, 0, 1, 1});
    engine::Material* red = MaterialOf("RedRope", {1, 0, 0, 1});
    engine::Material* gold = MaterialOf("GoldRope", {1, 0.8f, 0, 1});

    RopeVisualConfigurationAsset* Tube(engine::Material* material, bool dictionary) {
        auto* look = engine::DataAsset::Create<RopeVisualConfigurationAsset>();
        look->materialRendererSetup.Material = material;
        // The dictionary below is filled even when this flag is false, so a test with the flag off
        // shows that the flag decides and not a missing dictionary.
        look->materialRendererSetup.HasDictionary = dictionary;
        auto* colours = engine::DataAsset::Create<velmor::BasicColorMaterialDictionaryData>();
        colours->Data()[BasicColor::Blue] = blue;
        colours->Data()[BasicColor::Red] = red;
        look->materialRendererSetup.MaterialDictionary = colours;
        return look;
    }
};

// Returns null for a rope that has no RopeMaterial, so callers can tell "no look applied" from a
// wrong material. The rope itself must not be null.
engine::Material* MaterialOfRope(const engine::SceneObject* rope) {
    auto* material = rope->GetComponent<RopeMaterial>();
    return material != nullptr ? material->material() : nullptr;
}

TEST(RopeLook, ADrawnRopeIsATubeInTheMaterialOfItsEnvironmentColour) {
    struct Case {
        BasicColor environment;
        bool dictionary;
        const char* expected;
    };
    // Green has the dictionary switched on but no entry in it, while the last case has an entry
    // for Blue but the switch off. Both must end in the look's own material.
    for (const Case& c : {Case{BasicColor::Blue, true, "BlueRope"}, Case{BasicColor::Red, true, "RedRope"},
                          Case{BasicColor::Green, true, "Plain"}, Case{BasicColor::Blue, false, "Plain"}}) {
        SetEnvironment(c.environment);
        RopeLevel level;
        Looks looks;
        // The configuration is read when a rope is drawn, so the look has to be in place before
        // Draw.
        level.configuration->visualConfiguration = looks.Tube(looks.plain, c.dictionary);
        level.Draw(3, 5);
        ASSERT_EQ(level.controller->Ropes().size(), 1u);
        engine::SceneObject* rope = level.controller->Ropes()[0]->rope->sceneObject();
        auto* tube = rope->GetComponent<engine::RopeExtrudedRenderer>();
        ASSERT_NE(tube, nullptr);
        ASSERT_NE(MaterialOfRope(rope), nullptr);
        EXPECT_EQ(MaterialOfRope(rope)->name(), c.expected);
        EXPECT_EQ(tube->color, MaterialOfRope(rope)->color) << "the tube a window draws is in the material's colour";
        EXPECT_EQ(rope->GetComponent<RopeChainRenderer>(), nullptr);
        // Clears the scene and the active colour, so the next case does not see this one's
        // environment.
        engine::ResetEngineState();
    }
}

TEST(RopeLook, TheConfigurationsThicknessOverrideComesAfterTheLooksOwn) {
    RopeLevel level;
    Looks looks;
    RopeVisualConfigurationAsset* look = looks.Tube(looks.plain, false);
    look->materialRendererSetup.HasCustomThicness = true;
    look->materialRendererSetup.CustomThicness = 2.0f;
    level.configuration->visualConfiguration = look;
    level.Draw(3, 5);
    auto* tube = level.controller->Ropes()[0]->rope->sceneObject()->GetComponent<engine::RopeExtrudedRenderer>();
    EXPECT_FLOAT_EQ(tube->thicknessScale, 2.0f);

    // Changed only after the first rope was drawn, so the two ropes show the look's thickness
    // alone and then the override on top of it.
    level.configuration->overrideTickness = true;
    level.configuration->tickness = 3.0f;
    level.Draw(7, 3);
    ASSERT_EQ(level.controller->Ropes().size(), 2u);
    tube = level.controller->Ropes()[1]->rope->sceneObject()->GetComponent<engine::RopeExtrudedRenderer>();
    // The override replaces the look's scale: 3, not 2 * 3 = 6. This also depends on the override
    // being applied after the look.
    EXPECT_FLOAT_EQ(tube->thicknessScale, 3.0f);
}

TEST(RopeLook, AChainLookLaysOneTwistedLinkAlongEachElement) {
    RopeLevel level;
    engine::SceneObject* ring = engine::SceneObject::MakeDetached("Ring");
    ring->AddComponent<engine::MeshRenderer>()->mesh = "cylinder";
    engine::SceneObject* flat = engine::SceneObject::MakeDetached("FlatRing");
    flat->AddComponent<engine::MeshRenderer>()->mesh = "cube";
    auto* look = engine::DataAsset::Create<RopeVisualConfigurationAsset>();
    look->chainRenderer = true;
    // The sections repeat along the rope: links 0 and 2 take the ring and link 1 the flat one. The
    // two meshes differ only so that the test can tell them apart.
    look->chainRendererSetup.ChainSections = {ring, flat};
    look->chainRendererSetup.ChainScale = {0.05f, 0.05f, 0.1f};
    look->chainRendererSetup.Twist = 90.0f;
    level.configuration->visualConfiguration = look;
    level.Draw(3, 5);
    // Lets the rope move for 30 frames first, so the checks compare links with simulated positions
    // and not just with the layout at creation.
    RopeLevel::Step(30);

    engine::Rope* rope = level.controller->Ropes()[0]->rope.get();
    auto* chain = rope->sceneObject()->GetComponent<RopeChainRenderer>();
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(rope->sceneObject()->GetComponent<engine::RopeExtrudedRenderer>(), nullptr);
    // One link per element, that is per pair of joined particles, and not one per particle.
    ASSERT_EQ(chain->linkCount(), static_cast<int>(rope->elements().size()));
    ASSERT_GE(chain->linkCount(), 40) << "a 5 m rope of 0.1 m elements";
    EXPECT_EQ(chain->link(0)->GetComponent<engine::MeshRenderer>()->mesh, "cylinder");
    EXPECT_EQ(chain->link(1)->GetComponent<engine::MeshRenderer>()->mesh, "cube");
    EXPECT_EQ(chain->link(2)->GetComponent<engine::MeshRenderer>()->mesh, "cylinder");
    const auto& positions = level.solver->positions;
    // An element names its particles by their number within the rope, while the solver keeps the
    // positions of its particles in slots of its own. The path is therefore from particle number
    // through slots to positions; using the particle number directly would read the wrong entry
    // whenever the two differ.
    const auto& slots = rope->solverIndices();
    // The first, middle and last links cover both ends, where an index that is off by one would
    // show.
    for (int i : {0, chain->linkCount() / 2, chain->linkCount() - 1}) {
        const auto& e = rope->elements()[static_cast<size_t>(i)];
        const engine::Vector3 mid = (positions[static_cast<size_t>(slots[static_cast<size_t>(e.particle1)])] +
                                     positions[static_cast<size_t>(slots[static_cast<size_t>(e.particle2)])]) *
                                    0.5f;
        EXPECT_LT(engine::Vector3::Distance(chain->link(i)->transform()->position(), mid), 1e-4f) << "link " << i;
        EXPECT_EQ(chain->link(i)->transform()->localScale(), (engine::Vector3{0.05f, 0.05f, 0.1f}));
    }
    // Neighbouring links differ by the twist about the rope.
    const engine::Quaternion a = chain->link(10)->transform()->rotation();
    const engine::Quaternion b = chain->link(11)->transform()->rotation();
    // The rope may bend a little between two elements, which adds to the angle, so 5 degrees are
    // allowed around the twist of 90.
    EXPECT_NEAR(engine::Quaternion::Angle(a, b), 90.0f, 5.0f);

    chain->SetEnabled(false);
    // The links are scene objects of their own, so disabling the component has to switch them off
    // explicitly.
    EXPECT_FALSE(chain->link(0)->activeSelf()) << "a hidden chain hides its links";
}

// --- the store look

// Stands in for the store's helper component: item keys with their usable
// template objects.
class StoreDouble : public engine::Component, public IStoreItemTemplates {
public:
    std::map<std::string, engine::SceneObject*> items;
    // Mutable because the query that fills it is const. Only RepresentationExists adds to it, so
    // its length is the number of times the look asked.
    mutable std::vector<std::string> asked;

    bool RepresentationExists(const std::string& itemKey) const override {
        asked.push_back(itemKey);
        return items.count(itemKey) != 0;
    }
    // An unknown key gives null and is not recorded in asked.
    engine::SceneObject* GetUsableTemplate(const std::string& itemKey) const override {
        auto it = items.find(itemKey);
        return it != items.end() ? it->second : nullptr;
    }
};

// The global store and inventory blackboards of the meta layer, as the look reads them.
struct StoreWorld {
    // Fills in the keys, the store object and both selections but registers no board. Tests add
    // the boards they need, which lets a case leave the store unreachable while it still exists.
    StoreWorld() {
        storeBoardKey->SetVariableConfigKeyID("Store");
        inventoryBoardKey->SetVariableConfigKeyID("Inventory");
        storeKey->SetOwnID("StoreItemsManager");
        selectedKey->SetOwnID("SelectedRope");
        otherSelectedKey->SetOwnID("SelectedRopeForOther");
        storeObject = engine::SceneObject::Create("Store");
        store = storeObject->AddComponent<StoreDouble>();
        // The variable holds the store's scene object and not the component, so the look has to
        // find the component itself and may find none.
        storeVariable->SetValue(storeObject);
        // The value is the complete item key; AddItem must be given exactly the same string for
        // the selection to find its item.
        selected->SetValue("type=rope,id=gold");
        otherSelected->SetValue("type=rope,id=silver");
    }
    void AddStoreBoard() {
        auto* board = engine::SceneObject::Create("StoreBoard")->AddComponent<ListedBoard>();
        // The board shares the variable with this struct, and the entry is listed before the board
        // is registered under its global key.
        board->initial.emplace_back(storeKey, storeVariable);
        kestrun::GlobalBlackboardKeeper::Add(storeBoardKey, board);
    }
    void AddInventoryBoard() {
        auto* board = engine::SceneObject::Create("InventoryBoard")->AddComponent<ListedBoard>();
        board->initial.emplace_back(selectedKey, selected);
        // Both selections live on the same board under different keys, so two looks can follow
        // different choices at once.
        board->initial.emplace_back(otherSelectedKey, otherSelected);
        kestrun::GlobalBlackboardKeeper::Add(inventoryBoardKey, board);
    }
    // The own material is what the look falls back on, and the selection key decides which of the
    // two inventory variables it follows. The look stores only keys, so it can be created before
    // or after the boards.
    RopeMarketRelatedVisualConfigurationAsset* StoreLook(engine::Material* own, kestrun::stringCVK* selection) {
        auto* look = engine::DataAsset::Create<RopeMarketRelatedVisualConfigurationAsset>();
        look->SetName("StoreRopeLook");
        look->materialRendererSetup.Material = own;
        look->storeItemsManagerBlackboardKey = storeBoardKey;
        look->storeItemsManagerCVK = storeKey;
        look->playerInventoryBlackboardKey = inventoryBoardKey;
        look->selectedRopeCVK = selection;
        return look;
    }
    // A store item whose usable template carries this look.
    void AddItem(const std::string& itemKey, RopeVisualConfigurationAsset* look) {
        // The item only carries a reference to its look, so several items could share one. Adding
        // a key again replaces its earlier item. The store component must still exist when this is
        // called.
        engine::SceneObject* item = engine::SceneObject::MakeDetached(itemKey);
        item->AddComponent<RopeVisualConfiguration>()->VisualConfigurationAsset = look;
        store->items[itemKey] = item;
    }

    kestrun::BlackboardKey* storeBoardKey = engine::DataAsset::Create<kestrun::BlackboardKey>();
    kestrun::BlackboardKey* inventoryBoardKey = engine::DataAsset::Create<kestrun::BlackboardKey>();
    kestrun::SceneObjectCVK* storeKey = engine::DataAsset::Create<kestrun::SceneObjectCVK>();
    kestrun::stringCVK* selectedKey = engine::DataAsset::Create<kestrun::stringCVK>();
    kestrun::stringCVK* otherSelectedKey = engine::DataAsset::Create<kestrun::stringCVK>();
    std::shared_ptr<kestrun::CustomVariable<engine::Ref<engine::SceneObject>>> storeVariable =
        std::make_shared<kestrun::CustomVariable<engine::Ref<engine::SceneObject>>>();
    // Kept as a member so that a test can change the selection after the board is registered; the
    // look then reads the new value through the shared variable.
    std::shared_ptr<kestrun::CustomVariable<std::string>> selected =
        std::make_shared<kestrun::CustomVariable<std::string>>();
    std::shared_ptr<kestrun::CustomVariable<std::string>> otherSelected =
        std::make_shared<kestrun::CustomVariable<std::string>>();
    engine::SceneObject* storeObject = nullptr;
    StoreDouble* store = nullptr;
    Looks looks;
};

// A new rope object under its solver, as the rope configuration makes one.
engine::SceneObject* NewRopeObject() {
    // Every call makes a separate solver, so ropes made in the same test do not affect each other.
    engine::SceneObject* solver = engine::SceneObject::Create("Solver");
    solver->AddComponent<engine::RopeSolver>();
    engine::SceneObject* rope = engine::SceneObject::Create("solver");
    rope->transform()->SetParent(solver->transform(), false);
    rope->AddComponent<engine::Rope>();
    return rope;
}

TEST(StoreRopeLook, TheSelectedItemsLookIsApplied) {
    engine::Application::SetPlaying(true);
    StoreWorld world;
    world.AddStoreBoard();
    world.AddInventoryBoard();
    RopeMarketRelatedVisualConfigurationAsset* look = world.StoreLook(world.looks.plain, world.selectedKey);
    // The item's look uses gold while the store look's own is plain, so the resulting material
    // tells which of the two was applied.
    world.AddItem("type=rope,id=gold", world.looks.Tube(world.looks.gold, false));
    engine::LogCapture log;
    engine::SceneObject* rope = NewRopeObject();
    look->ApplyVisuality(rope);
    EXPECT_EQ(MaterialOfRope(rope), world.looks.gold);
    // Applying the look once asks the store once, and with the selected key unchanged.
    EXPECT_EQ(world.store->asked, (std::vector<std::string>{"type=rope,id=gold"}));
    EXPECT_EQ(look->storeItemsManager(), world.store);
    EXPECT_TRUE(log.Lines().empty());

    // The player picks another rope: the next rope follows.
    world.AddItem("type=rope,id=blue", world.looks.Tube(world.looks.blue, false));
    // Neither the look nor the boards are touched: the selection is read again on each
    // ApplyVisuality, so a remembered first answer would fail here.
    world.selected->SetValue("type=rope,id=blue");
    engine::SceneObject* next = NewRopeObject();
    look->ApplyVisuality(next);
    EXPECT_EQ(MaterialOfRope(next), world.looks.blue);
}

TEST(StoreRopeLook, FallsBackToItsOwnLook) {
    struct Case {
        const char* name;
        bool storeBoard;
        bool storeComponent;
        bool itemCarriesThisLook;
        bool itemKnown;
        std::vector<std::string> logged;
    };
    // Each row breaks a different link in the chain from board to store component to item to look.
    // Only the missing component is logged; the other three fall back silently.
    const std::vector<Case> cases = {
        {"no store blackboard entry: silently", false, true, false, true, {}},
        {"the store object has no store component", true, false, false, true, {"Store Items Manager is Null"}},
        {"the selected item carries this same look", true, true, true, true, {}},
        {"the store does not know the selected item", true, true, false, false, {}},
    };
    for (const Case& c : cases) {
        engine::Application::SetPlaying(true);
        StoreWorld world;
        // Without the board the store object, its component and the gold item all still exist, but
        // the look has no way to reach them.
        if (c.storeBoard) world.AddStoreBoard();
        world.AddInventoryBoard();
        // Removes the component at once and leaves the object, so the board still leads to an
        // object without a store. The pointer in world.store is dead from here on, which is why
        // the item is added only when the component was kept.
        if (!c.storeComponent) engine::Object::DestroyImmediate(world.store);
        RopeMarketRelatedVisualConfigurationAsset* look = world.StoreLook(world.looks.plain, world.selectedKey);
        if (c.storeComponent && c.itemKnown)
            world.AddItem("type=rope,id=gold", c.itemCarriesThisLook ? look : world.looks.Tube(world.looks.gold, false));
        engine::LogCapture log;
        engine::SceneObject* rope = NewRopeObject();
        look->ApplyVisuality(rope);
        // Where an item with a different look was added, that look is gold, so a fallback that
        // failed to happen would show as the wrong material.
        EXPECT_EQ(MaterialOfRope(rope), world.looks.plain) << c.name;
        // The whole list is compared, so a case with no expected text also requires silence.
        EXPECT_EQ(log.Texts(), c.logged) << c.name;
        engine::ResetEngineState();
    }
}

TEST(StoreRopeLook, TwoStoreLooksLeadingToEachOtherEndInTheFirstsOwnLook) {
    engine::Application::SetPlaying(true);
    StoreWorld world;
    world.AddStoreBoard();
    world.AddInventoryBoard();
    RopeMarketRelatedVisualConfigurationAsset* first = world.StoreLook(world.looks.plain, world.selectedKey);
    first->SetName("FirstStoreLook");
    // Red is the second look's own material. Ending in red would mean that the loop was stopped
    // one look too late.
    RopeMarketRelatedVisualConfigurationAsset* second = world.StoreLook(world.looks.red, world.otherSelectedKey);
    second->SetName("SecondStoreLook");
    world.AddItem("type=rope,id=gold", second);  // first's selection carries second
    world.AddItem("type=rope,id=silver", first); // second's selection carries first
    engine::LogCapture log;
    engine::SceneObject* rope = NewRopeObject();
    // First follows gold to second, second follows silver back to first, and first is already
    // being applied, so the chain stops there and its plain material is used.
    first->ApplyVisuality(rope);
    EXPECT_EQ(MaterialOfRope(rope), world.looks.plain);
    // Exactly one error, naming the look that was entered twice and not the one that led back to
    // it.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"The store rope look FirstStoreLook leads back to itself through the selected "
                                        "items; its own look is used."}));
    // Nothing stays in progress: the next rope is looked up again.
    log.Clear();
    // With gold gone, first no longer reaches second and falls back by itself without a message. A
    // mark left over from the loop would log the error again, which the cleared log would reveal.
    world.store->items.erase("type=rope,id=gold");
    engine::SceneObject* next = NewRopeObject();
    first->ApplyVisuality(next);
    EXPECT_EQ(MaterialOfRope(next), world.looks.plain);
    EXPECT_TRUE(log.Lines().empty());
}

// --- pins and the environment

TEST(PinLook, APinShowsTheVariantOfTheEnvironmentColour) {
    struct Case {
        BasicColor environment;
        bool blueShown, redShown;
        bool scalePartIsBlue;
        std::vector<std::string> warnings;
    };
    // Neither WarmYellow nor Green has a variant in the dictionary, and both leave the two objects
    // active as they were created. They differ only in the warning: WarmYellow is accepted
    // silently, Green is reported.
    const std::vector<Case> cases = {
        {BasicColor::Blue, true, false, true, {}},
        {BasicColor::WarmYellow, true, true, false, {}}, // kept as authored
        {BasicColor::Green, true, true, false, {"Pin 3 has no colour variant for Green; its variants stay as authored."}},
    };
    for (const Case& c : cases) {
        engine::Application::SetPlaying(true);
        // The environment comes first, since the pin looks up the colour when it becomes active.
        SetEnvironment(c.environment);
        engine::SceneObject* parent = engine::SceneObject::Create("Pin3");
        // Inactive while PinID and the dictionary are filled in; otherwise the pin could choose a
        // variant from an empty dictionary.
        parent->SetActive(false);
        engine::SceneObject* blue = engine::SceneObject::Create("BluePin");
        engine::SceneObject* red = engine::SceneObject::Create("RedPin");
        auto* fresh = parent->AddComponent<RopePin>();
        fresh->PinID = 3;
        fresh->PinColorDictionary[BasicColor::Blue] = blue;
        fresh->PinColorDictionary[BasicColor::Red] = red;
        // With this on, the pin takes the shown variant's transform as its ScalePart. When no
        // variant matches, ScalePart must not point at the blue one.
        fresh->DynamicScalePart = true;
        // Opened before the activation, because the warning may come from the activation itself or
        // from the frame after it.
        engine::LogCapture log;
        parent->SetActive(true);
        RopeLevel::Step(1);
        EXPECT_EQ(blue->activeSelf(), c.blueShown);
        EXPECT_EQ(red->activeSelf(), c.redShown);
        EXPECT_EQ(fresh->ScalePart.get() == blue->transform(), c.scalePartIsBlue);
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning), c.warnings);
        engine::ResetEngineState();
    }
}

TEST(PinLook, TheLastEnvironmentCreatedSetsTheGamesColour) {
    engine::Application::SetPlaying(true);
    // Red is the colour as long as no environment has been created, so code that reads it early
    // still gets a valid value.
    EXPECT_EQ(ColoredEnvironment::ActiveEnvironmentColor(), BasicColor::Red);
    SetEnvironment(BasicColor::Purple);
    SetEnvironment(BasicColor::Orange);
    // The first environment still exists, but the later one wins.
    EXPECT_EQ(ColoredEnvironment::ActiveEnvironmentColor(), BasicColor::Orange);
    engine::ResetEngineState();
    // The colour outlives single objects, so the reset has to restore the default; otherwise one
    // test's colour would carry over into the next.
    EXPECT_EQ(ColoredEnvironment::ActiveEnvironmentColor(), BasicColor::Red);
}

} // namespace
} // namespace game::test
