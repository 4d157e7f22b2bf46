// After-load and before-store callbacks around the loader and the writer,
// and the twin-field convention on top of them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content_test_types.h"
#include "engine/content/content_writer.h"
#include "engine/content/resources.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/serialization/value_form.h"

namespace engine::test {
namespace {

// Keeps a dictionary the field serializer can't store in twin fields.
struct TestScoreTable : DataAsset, ISerializationCallbackReceiver {
    OrderedMap<std::string, Ref<TestRopeConfig>> ropes;
    std::string _serializedJson_ropes;
    std::vector<Ref<Object>> _serializedObject_ropes;

    // Refreshes both twins from the dictionary just before a store. They are two halves of one
    // form, the JSON text and the objects it refers to, so they must be replaced together.
    void OnBeforeSerialize() override {
        SerializedValue form = SerializeValue(ropes);
        _serializedJson_ropes = form.json;
        _serializedObject_ropes = form.objects;
    }
    // Rebuilds the dictionary from the twins, which works only because the loader has filled both
    // before it calls this.
    void OnAfterDeserialize() override { DeserializeValue(_serializedJson_ropes, _serializedObject_ropes, ropes); }

    // The dictionary is declared as a runtime field and the twins as ordinary ones, so a file
    // carries the twins alone.
    static void Describe(TypeBuilder<TestScoreTable>& t) {
        t.Base<DataAsset>()
            .RuntimeField<&TestScoreTable::ropes>("ropes")
            .Field<&TestScoreTable::_serializedJson_ropes>("_serializedJson_ropes", FieldAccess::Private)
            .Field<&TestScoreTable::_serializedObject_ropes>("_serializedObject_ropes", FieldAccess::Private);
    }
};

class SerializationCallbacksTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterContentTestTypes();
        RegisterType<TestScoreTable>("TestScoreTable");
        Resources::Initialize(kTestContent);
        // Other tests in the process write to the same journal, so each test starts with it empty.
        Journal().clear();
    }
};

TEST_F(SerializationCallbacksTest, AfterLoadRunsOnceFieldsAreSetAndBeforeTheCreationHooks) {
    // Both objects finish their after-load hooks before either wakes, so an Awake can rely on the
    // loaded values of other objects in the scene. After that, awake and enable run in pairs,
    // object by object.
    ASSERT_NE(SceneManager::LoadScene("Probes"), nullptr);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A after-load value=5", "B after-load value=6", "A awake", "A enable",
                                                   "B awake", "B enable"}));
    Journal().clear();
    ASSERT_NE(Resources::Load<TestProbeAsset>("configs/other.asset.json"), nullptr);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"asset after-load value=7", "asset creation"}));
}

TEST_F(SerializationCallbacksTest, WritingRunsBeforeStoreFirstAndWritesReferencesInContentForm) {
    Scene* scene = SceneManager::LoadScene("Probes");
    ASSERT_NE(scene, nullptr);
    // Drops the entries made by loading, leaving only what the writer causes.
    Journal().clear();
    nlohmann::json written = nlohmann::json::parse(ContentWriter::WriteScene(*scene));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A before-store", "B before-store"}));
    // B is the first child of A, so its value is found one level down in the written scene.
    EXPECT_EQ(written["objects"][0]["children"][0]["components"][0]["fields"]["value"], 6);

    SceneObject* enemy = Resources::LoadTemplate("templates/enemy");
    ASSERT_NE(enemy, nullptr);
    nlohmann::json root = nlohmann::json::parse(ContentWriter::WriteTemplate(*enemy))["root"];
    const nlohmann::json& fields = root["components"][0]["fields"];
    // Three forms of reference: an asset is written as its content path, an object of the same
    // template as a "ref" with its id, and an unset reference as null.
    EXPECT_EQ(fields["config"], "configs/short.asset.json");
    EXPECT_EQ(fields["follow"], (nlohmann::json{{"ref", root["children"][0]["id"]}}));
    EXPECT_EQ(fields["partner"], nullptr);
}

TEST_F(SerializationCallbacksTest, TwinFieldsCarryADictionaryThroughAContentFile) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "engine_content_twin_fields";
    // The folder name is fixed, so a run that stopped early may have left files here.
    fs::remove_all(root);
    fs::create_directories(root / "tables");
    // The table refers to rope assets by path, so those files must exist under the new root as
    // well.
    fs::copy(fs::path(kTestContent) / "configs", root / "configs", fs::copy_options::recursive);
    // Moves the content root from the one set in SetUp. This has to come before the loads below,
    // whose paths are relative to it.
    Resources::Initialize(root.string());

    auto* table = DataAsset::Create<TestScoreTable>();
    table->ropes.Insert("long", Resources::Load<TestRopeConfig>("configs/rope.asset.json"));
    table->ropes.Insert("short", Resources::Load<TestRopeConfig>("configs/short.asset.json"));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is read back.
    std::ofstream(root / "tables" / "scores.asset.json") << ContentWriter::WriteAsset(*table);

    auto* loaded = Resources::Load<TestScoreTable>("tables/scores");
    ASSERT_NE(loaded, nullptr);
    // A different object proves that the table came from the file and is not the one built above.
    ASSERT_NE(loaded, table);
    ASSERT_EQ(loaded->ropes.size(), 2u);
    EXPECT_EQ(loaded->ropes.EntryAt(0).first, "long");
    // Compares addresses: the stored reference leads back to the rope asset already loaded, not to
    // a second copy.
    EXPECT_EQ(loaded->ropes.EntryAt(0).second.get(), table->ropes.EntryAt(0).second.get());
    EXPECT_EQ(loaded->ropes.EntryAt(1).first, "short");
    fs::remove_all(root);
}

} // namespace
} // namespace engine::test
