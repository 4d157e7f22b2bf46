// Blackboard save files: the bytes as the save file of a registered global
// blackboard holding a scalar, a text, a vector, a list and a class value;
// read into the blackboard, then written back from what was read.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"
#include "engine/save/save_game_store.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/save_files/blackboard_save_file.h"
#include "framework/blackboards/blackboard_types.h"
#include "framework/blackboards/code_built/custom_variable_blackboard.h"
#include "framework/blackboards/core/variable_key_handle.h"
#include "framework/blackboards/core/variable_slot.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "framework/variables/core/typed_variable.h"
#include "framework/variables/keys/typed_variable_key.h"
#include "fuzz_input.h"
#include "fuzz_types.h"

namespace fuzz {

// Lets the board hold a class value through a shared pointer. It adds nothing to its base but a
// type of its own to register and create.
class FuzzRecordCVK : public kestrun::CustomVariableKey<std::shared_ptr<FuzzRecord>> {
public:
    static void Describe(engine::TypeBuilder<FuzzRecordCVK>& t) {
        t.Base<kestrun::CustomVariableKey<std::shared_ptr<FuzzRecord>>>();
    }
};

// A code-built blackboard of the variables listed before it wakes.
class FuzzBoard : public kestrun::CustomVariableBlackboard {
public:
    // Key is named by the caller while T is deduced from the value, so a text must be passed as
    // std::string: a bare literal would make a variable of const char*. The id serves as both the
    // key's own ID and its name.
    template <class Key, class T>
    void Add(const std::string& id, T value) {
        auto* key = engine::DataAsset::Create<Key>();
        key->SetOwnID(id);
        key->SetName(id);
        auto variable = std::make_shared<kestrun::CustomVariable<T>>();
        variable->SetValue(std::move(value));
        initial_.emplace_back(key, std::move(variable));
    }
    static void Describe(engine::TypeBuilder<FuzzBoard>& t) { t.Base<kestrun::CustomVariableBlackboard>(); }

protected:
    // Builds the dictionary from whatever Add has listed by the time of the call, so a later Add
    // does not reach a dictionary already returned. The list is left as it was.
    kestrun::VariableDictionary CreateBlackboard() override {
        kestrun::VariableDictionary dictionary;
        for (const auto& [key, variable] : initial_)
            dictionary.Insert(kestrun::VariableKeyHandle(*key), kestrun::VariableSlot(variable));
        return dictionary;
    }

private:
    // Kept in the order of the Add calls. The keys are plain pointers that this class does not
    // free; the variables are shared.
    std::vector<std::pair<const kestrun::IVariableKeyProvider<>*, std::shared_ptr<kestrun::IVariable<>>>> initial_;
};

} // namespace fuzz

namespace {

// Null until LLVMFuzzerInitialize assigns it through the returned reference; each input then uses
// the same key.
kestrun::BlackboardKey*& Key() {
    static kestrun::BlackboardKey* key = nullptr;
    return key;
}

std::string& SavePath() {
    static std::string path;
    return path;
}

} // namespace

// Types are registered before the key and board that need them are created. The board is built
// once here and not rebuilt between inputs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::RegisterFuzzTypes();
    kestrun::RegisterBlackboardTypes();
    engine::RegisterType<fuzz::FuzzRecordCVK>("FuzzRecordCVK");
    engine::RegisterType<fuzz::FuzzBoard>("FuzzBoard");
    const std::string folder = fuzz::ScratchFolder("blackboard_save");
    engine::SaveGameStore::SetFolder(folder);

    auto* key = engine::DataAsset::Create<kestrun::BlackboardKey>();
    key->SetVariableConfigKeyID("Game");
    key->SetName("GameKey");
    Key() = key;
    // The path joins the store's folder with the name derived from the key, so the bytes written
    // for an input land in the file the reader opens. The key is set up first for that reason.
    SavePath() = folder + "/" + kestrun::BlackboardSaveFile::FileName(*key);

    engine::SceneObject* object = engine::SceneObject::Create("Board");
    // Kept inactive while the variables, the global flags and the key are set, so the board wakes
    // only at SetActive(true), with all of them in place.
    object->SetActive(false);
    auto* board = object->AddComponent<fuzz::FuzzBoard>();
    board->Add<kestrun::intCVK>("coins", 120);
    board->Add<kestrun::floatCVK>("speed", 2.5f);
    board->Add<kestrun::stringCVK>("title", std::string("Rope Hero"));
    board->Add<kestrun::Vector3CVK>("position", engine::Vector3(1, 2, 3));
    board->Add<kestrun::ListintCVK>("unlocked", std::make_shared<std::vector<int>>(std::vector<int>{1, 2}));
    board->Add<fuzz::FuzzRecordCVK>("record", std::make_shared<fuzz::FuzzRecord>());
    board->SetIsGlobal(true);
    board->SetGlobalAtAwake(true);
    board->SetBlackboardKey(key);
    object->SetActive(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInputFile(SavePath(), data, size);
    engine::LogCapture quiet;
    quiet.Echo(fuzz::ShowLogs());
    // Each input rewrites the same file, so the store must forget the previous content before the
    // read.
    engine::SaveGameStore::ClearCache();
    kestrun::BlackboardSaveFile::ReadBlackboardSave(Key());
    std::string text;
    // The text is not compared with the input; writing back just runs the save path over the
    // values the read left.
    kestrun::BlackboardSaveFile::PrepareBlackboardSave(Key(), text);
    return 0;
}
