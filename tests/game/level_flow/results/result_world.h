/*
 * Builds the boards, keys and panel sets that the result tasks and the result graph read.
 * Constructing a ResultWorld sets the resource root, loads the authored keys, signals and tables,
 * registers one board per blackboard key and writes starting values. Tests then change the boards
 * through the Set and Put helpers and read results back through Coins, Used and the counters.
 * Panel sets come either from MakeSet, which builds them in code, or from InstantiatePanel, which
 * copies the authored template and needs the resource root to be set first.
 */
#pragma once
// The result screen's surroundings as content holds them: the keys, boards,
// tables, signals, graph and success panel of data/results/ (the content
// root), four global blackboards (progression, gameplay, success panel,
// remote configuration) registered in code, and success-panel sets of real
// buttons, texts and star objects, authored or built here.
//
//   ResultWorld world;
//   PanelSetParts set1 = world.MakeSet("Set1");
//   world.PutSet(world.set1Key, set1.set);
//   world.SetLevel(7);

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/types/boxed.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/results/result_keys.h"
#include "game/meta/inventory/data/inventory_keys.h"
#include "game/meta/inventory/items/item_key_provider.h"
#include "studio/data/data_assets.h"

namespace game::test_support {

// Plain pointers to the parts of one set, kept so that tests can click and read them directly. The
// struct owns none of them. The triple button and its text are null for a set without a triple
// offer.
struct PanelSetParts {
    SuccessUIElementSet* set = nullptr;
    engine::Button* next = nullptr;
    engine::Button* triple = nullptr;
    engine::TextLabel* coinText = nullptr;
    engine::TextLabel* tripleText = nullptr;
    engine::SceneObject* stars = nullptr;
    std::vector<engine::SceneObject*> starChildren;
    engine::Animator* dynamic = nullptr;

    // Reads each star's own active flag in child order, so a hidden parent display does not turn
    // the results false.
    std::vector<bool> StarsShown() const {
        std::vector<bool> shown;
        for (const engine::SceneObject* star : starChildren) shown.push_back(star->activeSelf());
        return shown;
    }
};

struct ResultWorld {
    static constexpr const char* kRoot = "tests/game/level_flow/data/results";

    template <class T>
    static T* Load(const std::string& path) {
        // A missing asset fails the test with its path but does not stop it: the null pointer is
        // returned and execution goes on.
        T* asset = engine::Resources::Load<T>(path);
        EXPECT_NE(asset, nullptr) << path;
        return asset;
    }

    // Members are initialised in the order declared here, not in the order of the constructor's
    // list. The keys must stay above the boards, because each board is registered under a key that
    // has to be loaded by then.
    kestrun::BlackboardKey* progressionKey;
    kestrun::BlackboardKey* gameplayKey;
    kestrun::BlackboardKey* panelKey;
    kestrun::BlackboardKey* remoteKey;
    kestrun::intCVK* levelCount;
    kestrun::intCVK* selectedSet;
    kestrun::SceneObjectCVK* ropeKey;
    kestrun::SceneObjectCVK* solutionsKey;
    kestrun::SceneObjectCVK* tutorialKey;
    SuccessUIElementSetCVK* defaultKey;
    SuccessUIElementSetCVK* set1Key;
    SuccessUIElementSetCVK* set2Key;
    SuccessUIElementSetCVK* usedKey;
    kestrun::EventSignalContainer<>* nextLevel;
    kestrun::EventSignalContainer<>* levelIncrement;
    kestrun::EventSignalContainer<>* finalize;
    velmor::IntIntDictionaryData* starCoins;
    velmor::IntIntDictionaryData* levelCoins;
    kestrun::BlackboardKey* playerKey;
    InventoryDataCVK* inventoryKey;
    ItemKeyProvider* coin;
    // Shared with the player board, so coins credited through the board can be seen here.
    std::shared_ptr<InventoryData> inventory = std::make_shared<InventoryData>();
    kestrun::VariableBlackboard* progression;
    kestrun::VariableBlackboard* gameplay;
    kestrun::VariableBlackboard* panel;
    kestrun::VariableBlackboard* remote;
    kestrun::VariableBlackboard* player;

    // The argument is evaluated before the private constructor starts initialising members. That
    // sets the resource root before the first Load runs, which the constructor body would be too
    // late to do.
    ResultWorld() : ResultWorld(Initialized()) {}

    // The player's coins in the inventory the coin task credits.
    int Coins() const { return inventory->GetItemCount(coin->KeyText()); }
    // Replaces the total rather than adding to it.
    void SetCoins(int coins) { inventory->SetItemCount(coin->KeyText(), coins); }

    void SetLevel(int level) { Put(progression, levelCount, level); }

    template <class Key, class Value>
    void Put(kestrun::VariableBlackboard* board, Key* key, Value value) {
        // The first call for a key creates its variable and later calls overwrite it. The box
        // takes the type of the value passed, so callers wrap object pointers in a Ref first.
        board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(std::move(value)));
    }
    // A null set is allowed: the variable then exists and is empty, which the tasks treat
    // differently from a missing variable.
    void PutSet(SuccessUIElementSetCVK* key, SuccessUIElementSet* set) {
        Put(panel, key, engine::Ref<SuccessUIElementSet>(set));
    }
    void PutObject(kestrun::SceneObjectCVK* key, engine::SceneObject* object) {
        Put(gameplay, key, engine::Ref<engine::SceneObject>(object));
    }
    static std::shared_ptr<int> Count(kestrun::EventSignalContainer<>* signal) {
        // The listener holds its own share of the counter, so a raise after the caller has dropped
        // its pointer still writes to live memory. Only raises after this call are counted.
        auto count = std::make_shared<int>(0);
        signal->Register(kestrun::Action<>([count] { ++*count; }));
        return count;
    }
    SuccessUIElementSet* Used() const {
        auto variable = usedKey->GetGlobal(panelKey);
        // Null means either that no variable was found or that the variable holds no set.
        return variable ? variable->Value().get() : nullptr;
    }

    // A set with its next button, triple button and texts, a stars display of
    // three stars, and an animator that knows the unlock trigger.
    static PanelSetParts MakeSet(const std::string& name, bool withTriple = true) {
        PanelSetParts parts;
        engine::SceneObject* root = engine::SceneObject::Create(name);
        parts.set = root->AddComponent<SuccessUIElementSet>();
        parts.next = Child(root, "Next")->AddComponent<engine::Button>();
        parts.coinText = Child(root, "RewardedCoins")->AddComponent<engine::TextLabel>();
        if (withTriple) {
            parts.triple = Child(root, "Triple")->AddComponent<engine::Button>();
            // Starts hidden, so a test that sees the button active knows that something activated
            // it.
            parts.triple->sceneObject()->SetActive(false);
            parts.tripleText = Child(root, "TripleText")->AddComponent<engine::TextLabel>();
        }
        parts.stars = Child(root, "Stars");
        // The stars sit one level below the display object. The whole display can be hidden
        // through Stars while each star keeps its own flag.
        engine::SceneObject* real = Child(parts.stars, "RealStars");
        for (int i = 0; i < 3; ++i) parts.starChildren.push_back(Child(real, "Star" + std::to_string(i)));
        auto* controller = engine::DataAsset::Create<engine::AnimatorController>();
        // The trigger has to be declared on the controller for the animator to know it.
        controller->parameters = {{"EquipmentUnlocked", engine::AnimatorParameterType::Trigger}};
        parts.dynamic = root->AddComponent<engine::Animator>();
        parts.dynamic->SetController(controller);

        SuccessUIElementSet& set = *parts.set;
        // Fills in by hand the references that an authored set brings with it. Without a triple
        // offer the two triple fields receive null.
        set.DynamicUIObjects = parts.dynamic;
        set.RewardedCoinText = parts.coinText;
        set.NextLevelButton = parts.next;
        set.ActiveTripleCoinButton = parts.triple;
        set.ActiveTripleCoinText = parts.tripleText;
        set.StarsParent = parts.stars;
        set.RealStarsParent = real;
        return parts;
    }

    // The sets of the authored success panel (templates/SuccessPanel), in
    // child order: the default set (no triple button), set 1, set 2.
    static std::vector<PanelSetParts> InstantiatePanel() {
        engine::SceneObject* authored = engine::Resources::LoadTemplate("templates/SuccessPanel");
        EXPECT_NE(authored, nullptr);
        std::vector<PanelSetParts> sets;
        // The failed expectation above does not end the function, so this return keeps the null
        // template from being dereferenced. The caller gets an empty list.
        if (authored == nullptr) return sets;
        // Works on a copy, so changes made by a test do not reach the loaded template.
        engine::SceneObject* panel = engine::SceneObject::Instantiate(*authored);
        for (engine::Transform* child : panel->transform()->children()) {
            PanelSetParts parts;
            // Each direct child of the panel must carry a SuccessUIElementSet, since the result is
            // used at once without a check. The set's next button, texts and stars are then taken
            // from its own references. The animator is not collected, so dynamic stays null for
            // authored sets.
            parts.set = child->sceneObject()->GetComponent<SuccessUIElementSet>();
            parts.next = parts.set->NextLevelButton.get();
            parts.triple = parts.set->ActiveTripleCoinButton.get();
            parts.coinText = parts.set->RewardedCoinText.get();
            parts.tripleText = parts.set->ActiveTripleCoinText.get();
            parts.stars = parts.set->StarsParent.get();
            // Child order decides which star is first, second and third in StarsShown.
            for (engine::Transform* star : parts.set->RealStarsParent->transform()->children())
                parts.starChildren.push_back(star->sceneObject());
            sets.push_back(parts);
        }
        return sets;
    }

private:
    // An empty type that tells the private constructor apart from the public one and carries the
    // proof that Initialized has run.
    struct InitializedTag {};
    static InitializedTag Initialized() {
        engine::Application::SetPlaying(true);
        engine::Resources::Initialize(kRoot);
        return {};
    }
    explicit ResultWorld(InitializedTag)
        : progressionKey(Load<kestrun::BlackboardKey>("boards/Progression")),
          gameplayKey(Load<kestrun::BlackboardKey>("boards/Gameplay")),
          panelKey(Load<kestrun::BlackboardKey>("boards/SuccessPanel")),
          remoteKey(Load<kestrun::BlackboardKey>("boards/Remote")),
          levelCount(Load<kestrun::intCVK>("keys/LevelCount")),
          selectedSet(Load<kestrun::intCVK>("keys/SelectedUISet")),
          ropeKey(Load<kestrun::SceneObjectCVK>("keys/RopeController")),
          solutionsKey(Load<kestrun::SceneObjectCVK>("keys/LevelSolutions")),
          tutorialKey(Load<kestrun::SceneObjectCVK>("keys/TutorialController")),
          defaultKey(Load<SuccessUIElementSetCVK>("keys/SetDefault")),
          set1Key(Load<SuccessUIElementSetCVK>("keys/Set1")),
          set2Key(Load<SuccessUIElementSetCVK>("keys/Set2")),
          usedKey(Load<SuccessUIElementSetCVK>("keys/UsedSet")),
          nextLevel(Load<kestrun::EventSignalContainer<>>("signals/NextLevel")),
          levelIncrement(Load<kestrun::EventSignalContainer<>>("signals/LevelIncrement")),
          finalize(Load<kestrun::EventSignalContainer<>>("signals/Finalize")),
          starCoins(Load<velmor::IntIntDictionaryData>("tables/StarCoins")),
          levelCoins(Load<velmor::IntIntDictionaryData>("tables/LevelCoins")),
          playerKey(Load<kestrun::BlackboardKey>("boards/Player")),
          inventoryKey(Load<InventoryDataCVK>("keys/PlayerInventory")),
          coin(Load<ItemKeyProvider>("items/Coin")),
          progression(Board("Progression", progressionKey)),
          gameplay(Board("Gameplay", gameplayKey)),
          panel(Board("SuccessPanel", panelKey)),
          remote(Board("Remote", remoteKey)),
          player(Board("Player", playerKey)) {
        // Puts a copy of the shared pointer on the board, not a copy of the inventory.
        Put(player, inventoryKey, inventory);
        SetLevel(1);
        // Gives all four set keys a variable holding null. A test that never chooses a set
        // therefore has an empty used set instead of a failed lookup.
        for (SuccessUIElementSetCVK* key : {defaultKey, set1Key, set2Key, usedKey}) PutSet(key, nullptr);
        // Selection 0 asks for set 1 once the introductory levels are over.
        Put(remote, selectedSet, 0);
    }

    static kestrun::VariableBlackboard* Board(const std::string& name, kestrun::BlackboardKey* key) {
        auto* board = engine::SceneObject::Create(name)->AddComponent<kestrun::VariableBlackboard>();
        // Registers the board globally, which is how Used and the tasks reach it from the key
        // alone.
        kestrun::GlobalBlackboardKeeper::Add(key, board);
        return board;
    }
    static engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
        engine::SceneObject* child = engine::SceneObject::Create(name);
        // Create only names the object, so it has to be attached to its parent here.
        // InstantiatePanel and StarsShown depend on such child order.
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
};

} // namespace game::test_support
