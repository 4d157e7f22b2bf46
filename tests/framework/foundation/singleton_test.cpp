/*
 * Drives three families of singletons through creation, duplication, destruction and quitting, and
 * checks the outcome through hook records, log lines and object names. The test types push a line
 * into one shared vector from their hooks, so comparing that vector shows which hooks ran and in
 * what order. The persistent tests feed the framework JSON files from a temporary folder, which
 * must be written before the first read of the singleton under test. Removal of a duplicate is
 * deferred, so those tests step the application once before they look for the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/services/injection_persistent_singleton.h"
#include "framework/foundation/services/non_persistent_singleton.h"
#include "framework/foundation/services/non_persistent_singleton_sab.h"
#include "framework/foundation/services/persistent_singleton.h"
#include "framework/foundation/services/singleton_setup.h"
#include "test_setup.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::SceneObject;
using kestrun::PersistentSingleton;

// One record for every test type, so order can be checked between types as well as within one. The
// fixtures clear it in SetUp, and some tests clear it again to drop the hooks of their own
// preparation.
std::vector<std::string> hooks;

// Records its hooks under its own name.
template <class T>
class Recorded : public PersistentSingleton<T> {
protected:
    void OnInitialize() override { hooks.push_back(Name() + ".OnInitialize"); }
    void OnAfterRequirementInitialize() override { hooks.push_back(Name() + ".Requirement"); }
    void OnAfterNormalInitialize() override { hooks.push_back(Name() + ".Normal"); }
    void OnInstanceDestroyed() override { hooks.push_back(Name() + ".Destroyed"); }

private:
    // The result depends on T, so a single template yields "Store.Normal", "Bank.Normal" and so
    // on. The base has to be spelled out because it depends on T and an unqualified ShortName()
    // would not be looked up there.
    static std::string Name() { return PersistentSingleton<T>::ShortName(); }
};

class Store final : public Recorded<Store> {
public:
    // Names PersistentSingleton<Store> as the base and passes over Recorded<Store>, which is not
    // registered below.
    static void Describe(engine::TypeBuilder<Store>& t) { t.Base<PersistentSingleton<Store>>(); }
};
// Bank and Vault have no Describe and are not registered by name. The tests make them through
// instance() or AddComponent<T>() only, and no JSON written here mentions them.
class Bank final : public Recorded<Bank> {};
class Vault final : public Recorded<Vault> {};
class Templated final : public Recorded<Templated> {
public:
    static void Describe(engine::TypeBuilder<Templated>& t) { t.Base<PersistentSingleton<Templated>>(); }
};
// A component that is no singleton. It takes the root of a template where a singleton is expected,
// and finding it on an object reveals that the object came from that clone.
class Marker final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Marker>& t) { t.Base<engine::Component>(); }
};

// The names given here are the ones the JSON files use, so a type has to be listed before a set-up
// or template can refer to it. Both PersistentSingleton instantiations go in under the same name.
const test::Setup setup([] {
    engine::RegisterType<PersistentSingleton<Templated>>("PersistentSingleton`1");
    engine::RegisterType<PersistentSingleton<Store>>("PersistentSingleton`1");
    engine::RegisterType<Templated>("Templated");
    engine::RegisterType<Store>("Store");
    engine::RegisterType<Marker>("Marker");
});

// A scene that holds one placed component of type T.
template <class T>
void RegisterSceneWith(const std::string& scene) {
    // The lambda runs when the scene is loaded, not when it is registered. A test can therefore
    // register several scenes first and choose by its LoadScene calls when each component appears
    // and its hooks run.
    engine::SceneManager::RegisterScene(scene, [](engine::Scene& s) {
        SceneObject::CreateIn(&s, "placed")->AddComponent<T>();
        return true;
    });
}

class PersistentSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        hooks.clear();
        // The folder is emptied before use because an earlier test in this process used the same
        // path. The cache is cleared as well, so that no asset read by that test can answer for a
        // file written by this one.
        fs::remove_all(root);
        fs::create_directories(root / "SingletonSetup");
        fs::create_directories(root / "templates");
        engine::Resources::Initialize(root.string());
        engine::Resources::ClearCache();
    }
    void TearDown() override { fs::remove_all(root); }

    // The temporary stream is closed at the end of the statement, so the file is complete when
    // Write returns. An ofstream creates no directories, which is why SetUp makes both subfolders.
    void Write(const std::string& path, const std::string& json) { std::ofstream(root / path) << json; }
    // Writes a set-up with exactly one entry in Infos. The arguments are pasted into the JSON
    // without escaping, so they must not contain quotes or backslashes.
    void SetupAsset(const std::string& name, const std::string& type, const std::string& instanceType,
                    const std::string& templatePath = "") {
        // No path becomes the bare JSON word null and not a quoted empty string;
        // "templates/x.json" gets its quotes here, because the text around it adds none.
        const std::string templ = templatePath.empty() ? "null" : "\"" + templatePath + "\"";
        Write("SingletonSetup/" + name + ".asset.json",
              R"({"type": "SingletonSetup", "name": ")" + name + R"(", "fields": {"Infos": [{"Type": ")" + type +
                  R"(", "InstanceType": ")" + instanceType + R"(", "Template": )" + templ + "}]}}");
    }
    // Writes a template whose root object is called "Prefab", a name the tests look for in the log
    // and in the scene. An empty childComponent leaves out the "children" field altogether.
    void TemplateWith(const std::string& file, const std::string& rootComponent, const std::string& childComponent) {
        const std::string child = childComponent.empty()
                                      ? ""
                                      : R"(, "children": [{"name": "child", "components": [{"type": ")" +
                                            childComponent + R"("}]}])";
        Write("templates/" + file,
              R"({"root": {"name": "Prefab", "components": [{"type": ")" + rootComponent + R"("}])" + child + "}}");
    }

    // The process id keeps test programs that run side by side out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("kestrun_singleton_test_" + std::to_string(::getpid()));
};

TEST_F(PersistentSingletonTest, WithoutSetUpTheFirstReadCreatesANamedObject) {
    engine::LogCapture log;
    Store* store = Store::instance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->sceneObject()->name(), "[Store]");
    EXPECT_EQ(Store::instance(), store);
    // With no set-up entry for Store, the type and template fields of the info print empty and the
    // kind is Component. A single line also shows that the second read above created nothing.
    EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{"CREATING SINGLETON = Store - Info = (,Component,)"}));
    EXPECT_EQ(hooks, (std::vector<std::string>{"Store.OnInitialize", "Store.Requirement"}));
    EXPECT_TRUE(PersistentSingleton<>::IsInitialized());
    EXPECT_EQ(store->sceneObject()->scene(), engine::SceneManager::PersistentScene());
}

// A set-up may list singletons of types this program never registers: their
// templates are read only when that singleton is made.
TEST_F(PersistentSingletonTest, ATemplateIsReadOnlyWhenItsSingletonIsMade) {
    TemplateWith("unknown.template.json", "NoSuchRegisteredType", "");
    SetupAsset("other", "NoSuchRegisteredType", "Template", "templates/unknown.template.json");
    engine::LogCapture log;
    // Making Store loads the set-ups, including the entry with the unregistered type, so this read
    // is what could have triggered an error.
    ASSERT_NE(Store::instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "the unknown type's template was never read";
}

TEST_F(PersistentSingletonTest, AComponentInALoadedSceneIsFoundWithoutALogLine) {
    RegisterSceneWith<Store>("Shop");
    engine::SceneManager::LoadScene("Shop");
    // A placed component gets the Normal hook, whereas one made by instance() gets Requirement.
    EXPECT_EQ(hooks, (std::vector<std::string>{"Store.OnInitialize", "Store.Normal"}));
    engine::LogCapture log;
    Store* store = Store::instance();
    ASSERT_NE(store, nullptr);
    // The scene builder named the object "placed"; the singleton renames its object even when it
    // did not create it.
    EXPECT_EQ(store->sceneObject()->name(), "[Store]");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(PersistentSingleton<>::CreatedByRequirement());
}

TEST_F(PersistentSingletonTest, TheLastSetUpEntryForATypeWinsAndTheReplacementIsLogged) {
    TemplateWith("templated.template.json", "Templated", "");
    SetupAsset("a_first", "Templated", "Component");
    // The test relies on a_first being read before b_second. The later entry changes the kind from
    // Component to Template, so the lines that follow also show which one was used.
    SetupAsset("b_second", "Templated", "Template", "templates/templated.template.json");
    engine::LogCapture log;
    Templated* instance = Templated::instance();
    ASSERT_NE(instance, nullptr);
    const std::vector<std::string> lines = log.Texts(LogLevel::Info);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Singleton info of type = Templated was already existing but replacing with one in b_second");
    // rfind with position 0 tests for a prefix only, which leaves the rest of the line after the
    // template's name open.
    EXPECT_EQ(lines[1].rfind("CREATING SINGLETON = Templated - Info = (Templated,Template,Prefab", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "TEMPLATE SINGLETON = [Templated]");
}

TEST_F(PersistentSingletonTest, EachTypeBuildsItsOwnTableFromTheSetUps) {
    SetupAsset("a_first", "Store", "Component");
    SetupAsset("b_second", "Store", "Component");
    engine::LogCapture log;
    // Bank has no entry of its own, yet making it reads both set-ups and logs one replacement for
    // Store. Making Store reads them again and logs the second, hence 1 + 1 = 2.
    Bank::instance();
    Store::instance();
    size_t replacements = 0;
    for (const std::string& line : log.Texts(LogLevel::Info))
        if (line.rfind("Singleton info of type = Store", 0) == 0) ++replacements;
    EXPECT_EQ(replacements, 2u) << "once for each type that loads the set-ups";
}

TEST_F(PersistentSingletonTest, ATemplateWithoutTheTypeOnItsRootFallsBackToAComponentOnce) {
    // Templated sits on the child and Marker on the root. A match further down the clone does not
    // count, so this template is unusable for Templated.
    TemplateWith("broken.template.json", "Marker", "Templated");
    SetupAsset("setup", "Templated", "Template", "templates/broken.template.json");
    engine::LogCapture log;
    Templated* instance = Templated::instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->sceneObject()->GetComponent<Marker>(), nullptr) << "a new object, not the clone";
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // No frame is stepped before this check, so the clone has to be destroyed at once and not at
    // the end of the frame.
    EXPECT_EQ(SceneObject::Find("Prefab(Clone)"), nullptr) << "the useless clone is gone";
    EXPECT_EQ(Templated::instance(), instance) << "no second clone on the next read";
}

TEST_F(PersistentSingletonTest, ALaterCopyIsDestroyedWithItsWholeObject) {
    Store* first = Store::instance();
    // Drops the hooks of the first instance, so that whatever is recorded from here on belongs to
    // the copy.
    hooks.clear();
    RegisterSceneWith<Store>("Shop");
    engine::SceneManager::LoadScene("Shop");
    EXPECT_EQ(Store::instance(), first);
    EXPECT_EQ(SceneObject::Find("[Store]"), first->sceneObject()) << "kept across the load";
    // Held as a Ref and not as a raw pointer, because the check after the step asks whether the
    // object still exists.
    engine::Ref<SceneObject> copy = engine::SceneManager::GetActiveScene()->GetRootGameObjects().at(0);
    EXPECT_FALSE(copy->activeSelf()) << "switched off at creation";
    engine::Application::Step(0.02f);
    EXPECT_FALSE(copy) << "gone with its whole object";
    // The copy never reaches OnInitialize: it is rejected before that and only reports its
    // destruction.
    EXPECT_EQ(hooks, (std::vector<std::string>{"Store.Destroyed"}));
}

TEST_F(PersistentSingletonTest, AfterAnyOnDemandCreationPlacedSingletonsTakeTheRequirementHook) {
    RegisterSceneWith<Bank>("BankScene");
    RegisterSceneWith<Vault>("VaultScene");
    engine::SceneManager::LoadScene("BankScene");
    // This read is the turning point. Bank was placed before it and got Normal; Vault is placed in
    // just the same way after it and gets Requirement, so the choice rests on state shared by all
    // the types.
    Store::instance();
    engine::SceneManager::LoadScene("VaultScene");
    EXPECT_EQ(hooks, (std::vector<std::string>{"Bank.OnInitialize", "Bank.Normal", "Store.OnInitialize",
                                               "Store.Requirement", "Vault.OnInitialize", "Vault.Requirement"}));
}

TEST_F(PersistentSingletonTest, ADestroyedInstanceIsReplacedOnTheNextRead) {
    engine::Ref<Store> first = Store::instance();
    engine::Object::DestroyImmediate(first->sceneObject());
    EXPECT_FALSE(first);
    Store* second = Store::instance();
    ASSERT_NE(second, nullptr);
    // Compared as Refs, since a raw address could come out equal if the new object were given the
    // old one's memory.
    EXPECT_NE(engine::Ref<Store>(second), first);
}

TEST_F(PersistentSingletonTest, QuittingStopsInstanceButNotCreateIfNotExists) {
    Bank::instance();  // a singleton that hears the quit
    engine::Application::Quit();
    EXPECT_TRUE(PersistentSingleton<>::IsQuitting());
    // No Store exists yet, so the read would have to create one, and quitting prevents that.
    EXPECT_EQ(Store::instance(), nullptr);
    Store::CreateIfNotExists();
    // Quitting blocks creation, not lookup: once CreateIfNotExists has made a Store, instance()
    // returns it.
    EXPECT_NE(Store::instance(), nullptr);
}

// The injected flag as a test sets it.
struct FlagDouble final : kestrun::IApplicationInjectedFlag {
    // The value counts only while available is true. With available false and value true, a new
    // singleton still starts as non-injected.
    bool available = true;
    bool value = false;
    bool IsAvailable() const override { return available; }
    bool Value() const override { return value; }
};

// The singleton is built by the framework without arguments, so its constructor picks up its
// collaborators from these two globals. Both must be set before Injected::instance() is called,
// which the fixture sees to.
std::shared_ptr<FlagDouble> flag;
engine::Ref<kestrun::EventSignalContainer<>> injectedEvent;

class Injected final : public kestrun::InjectionPersistentSingleton<Injected> {
public:
    // Setting both in the constructor puts them in place before the initialize hook that chooses
    // between the injected and the non-injected form.
    Injected() {
        SetApplicationInjectedFlag(flag);
        SetApplicationInjectedEvent(injectedEvent.get());
    }

protected:
    void OnInitializeInjected() override { hooks.push_back("Injected"); }
    void OnInitializeNonInjected() override { hooks.push_back("NonInjected"); }
    void OnInstanceDestroyedInjected() override { hooks.push_back("DestroyedInjected"); }
    void OnInstanceDestroyedNonInjected() override { hooks.push_back("DestroyedNonInjected"); }
};

class InjectionSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        hooks.clear();
        flag = std::make_shared<FlagDouble>();
        // A new event for each test means that a listener left on an earlier one cannot hear the
        // raises made here.
        injectedEvent = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    }
    void TearDown() override { flag.reset(); }
};

TEST_F(InjectionSingletonTest, CreatedBeforeInjectionItWaitsForEveryRaise) {
    Injected* singleton = Injected::instance();
    EXPECT_EQ(hooks, (std::vector<std::string>{"NonInjected"}));
    EXPECT_FALSE(singleton->IsInjected());
    flag->value = true;
    // Each raise runs the injected hook again; being injected already does not suppress the
    // second.
    injectedEvent->Raise();
    injectedEvent->Raise();
    EXPECT_TRUE(singleton->IsInjected());
    EXPECT_EQ(hooks, (std::vector<std::string>{"NonInjected", "Injected", "Injected"}));
}

TEST_F(InjectionSingletonTest, CreatedAfterInjectionItInitialisesInjectedAtOnce) {
    flag->value = true;
    Injected::instance();
    EXPECT_EQ(hooks, (std::vector<std::string>{"Injected"}));

    flag->available = false;  // no global blackboard: the flag is not consulted
    hooks.clear();
    // The flag is unavailable by now, yet the injected form of the destroy hook runs. The instance
    // goes by the state it reached itself and does not ask the flag again.
    engine::Object::DestroyImmediate(Injected::instance()->sceneObject());
    EXPECT_EQ(hooks, (std::vector<std::string>{"DestroyedInjected"}));
    Injected::instance();
    EXPECT_EQ(hooks, (std::vector<std::string>{"DestroyedInjected", "NonInjected"}));
}

TEST_F(InjectionSingletonTest, ADestroyedInstanceNoLongerHearsTheEvent) {
    engine::Object::DestroyImmediate(Injected::instance()->sceneObject());
    EXPECT_EQ(hooks, (std::vector<std::string>{"NonInjected", "DestroyedNonInjected"}));
    flag->available = false;
    // A subscription that outlived the instance would add a third entry here.
    injectedEvent->Raise();
    EXPECT_EQ(hooks.size(), 2u);
}

// Scene-local singletons.
class Hud final : public kestrun::NonPersistentSingleton<Hud> {
public:
    // With this set, AddComponent alone leads to OnInitialize. Menu below sets no such trigger and
    // stays idle until Initialize() is called.
    Hud() { SetInitializeASAP(true); }

protected:
    void OnInitialize() override { hooks.push_back("Hud.OnInitialize"); }
    void OnValidDestroy() override { hooks.push_back("Hud.OnValidDestroy"); }
};

class Menu final : public kestrun::NonPersistentSingletonSAB<Menu> {
public:
    int prepared = 0;

protected:
    void OnInitialize() override { hooks.push_back("Menu.OnInitialize"); }
    void OnReceiveApplicationPrepare() override { ++prepared; }
};

class NonPersistentSingletonTest : public ::testing::Test {
protected:
    void SetUp() override { hooks.clear(); }
};

TEST_F(NonPersistentSingletonTest, ADuplicateWarnsStillInitialisesAndIsRemoved) {
    Hud* first = SceneObject::Create("hud")->AddComponent<Hud>();
    engine::LogCapture log;
    // The log was opened after the first Hud was made, so what it holds comes from this duplicate
    // alone.
    engine::Ref<Hud> second = SceneObject::Create("copy")->AddComponent<Hud>();
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "There is two of the same type of PersistentSingleton<T> derives. This is not allowed. Removing this."}));
    EXPECT_EQ(log.Lines()[0].contextId, SceneObject::Find("copy")->GetInstanceID());
    EXPECT_EQ(Hud::Instance().get(), first);
    engine::Application::Step(0.02f);
    EXPECT_FALSE(second);
    EXPECT_NE(SceneObject::Find("copy"), nullptr) << "only the component goes";
    // Both components initialise, the rejected one included. The single OnValidDestroy comes from
    // the copy, the only one destroyed in this test.
    EXPECT_EQ(hooks, (std::vector<std::string>{"Hud.OnInitialize", "Hud.OnInitialize", "Hud.OnValidDestroy"}));
}

TEST_F(NonPersistentSingletonTest, TheSlotIsNotReadyOnceItsSceneUnloads) {
    engine::SceneManager::RegisterScene("Level", [](engine::Scene& s) {
        SceneObject::CreateIn(&s, "hud")->AddComponent<Hud>();
        return true;
    });
    // An empty scene whose only use is that loading it unloads "Level" and the Hud inside it.
    engine::SceneManager::RegisterScene("Other", [](engine::Scene&) { return true; });
    engine::SceneManager::LoadScene("Level");
    EXPECT_TRUE(Hud::IsInstanceReady());
    engine::SceneManager::LoadScene("Other");
    EXPECT_FALSE(Hud::IsInstanceReady());
    EXPECT_EQ(hooks, (std::vector<std::string>{"Hud.OnInitialize", "Hud.OnValidDestroy"}));
}

TEST_F(NonPersistentSingletonTest, WithoutTriggersItWaitsForAnExplicitCall) {
    Menu* menu = SceneObject::Create("menu")->AddComponent<Menu>();
    engine::Application::Step(0.02f);
    EXPECT_TRUE(hooks.empty());
    EXPECT_FALSE(Menu::IsInstanceReady());
    menu->Initialize();
    // The second call does nothing, which the single entry below confirms.
    menu->Initialize();
    EXPECT_EQ(hooks, (std::vector<std::string>{"Menu.OnInitialize"}));
    EXPECT_TRUE(Menu::IsInstanceReady());

    menu->OnApplicationPrepare(false);
    menu->OnApplicationPrepare(true);
    menu->OnApplicationInjected(true);
    // Both prepare calls count, whatever their argument, and the injected call does not: 1 + 1 + 0
    // = 2.
    EXPECT_EQ(menu->prepared, 2);
}

} // namespace
