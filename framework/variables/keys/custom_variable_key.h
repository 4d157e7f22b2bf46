#pragma once
// A key asset: names one variable, creates it and finds it in blackboards.
// The untyped part: the stored fields, the ID rule, keyword text, category.
//
//   ID = _addPrefixKeywords ? _prefixKeyword + "_" + _id : _id
//
// e.g. prefix keywords on, keyword text "mode=hard", id "speed": "mode=hard_speed".
// Keys compare by identity: two assets with the same ID are two keys.
// The typed key, with the lookups, is CustomVariableKey<T>
// (typed_variable_key.h).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"
#include "engine/render/texture2d.h"
#include "framework/foundation/services/keyword_info.h"
#include "framework/variables/core/console_option.h"
#include "framework/variables/core/custom_variable.h"
#include "framework/variables/keys/custom_variable_key_provider.h"
#include "framework/variables/core/remote_data_provider.h"
#include "framework/variables/core/variable_fwd.h"

namespace kestrun {

class BlackboardKey;
class IMainBehaviour;
class IUnit;
struct VariableValueKind;

template <>
class CustomVariableKey<void> : public engine::DataAsset, public ICustomVariableKeyProvider {
public:
    // --- the key interfaces
    // CustomVariable<T> of the typed key's T.
    const engine::TypeInfo& VariableType() const override;
    bool ShowInSceneGUI() const override { return showInSceneGUI_; }
    // The category, else the short name of the value type ("Single").
    std::string GlobalBlackboardID() const override;
    std::string VariableID() const override { return ID(); }
    const engine::TypeInfo* ValueType() const override;
    // The stored list itself, the same object on every call.
    const std::vector<std::string>& ImportableBlackboardIDs() const override { return importableBlackboardIDs_; }
    std::string StringID() const override { return ID(); }
    // Only while editing content (editor, not playing).
    void SetIDEditor(const std::string& id) override;

    // --- what every typed key implements
    // The option for variable, or null when it is not of the key's type.
    virtual std::shared_ptr<ConsoleOptionDefinition> CreateDebugOption(std::shared_ptr<IVariable<>> variable) const = 0;
    // A value read from text; null for keys without a parser.
    virtual engine::Boxed GetBoxedValueByString(const std::string& value) const;
    // The remote value under ID, asked with the default of the value type.
    virtual engine::Boxed GetRemoteData(IRemoteDataProvider& provider) const = 0;
    virtual void ReplaceIfExists(IVariableBlackboard* from, IVariableBlackboard* to) const = 0;
    // The same as ReplaceIfExists.
    virtual void ReplaceOrAdd(IVariableBlackboard* from, IVariableBlackboard* to) const;
    virtual void MatchValueIfExists(IVariableBlackboard* from, IVariableBlackboard* to) const = 0;
    virtual std::shared_ptr<CustomVariable<>> CreateBaseVariable() const = 0;

    // --- stored fields
    bool AddPrefixKeywords() const { return addPrefixKeywords_; }
    const std::string& PrefixKeyword() const { return prefixKeyword_; }
    // Computed on every read.
    std::string ID() const;
    bool IsInjectable() const { return isInjectable_; }
    engine::Texture2D* Icon() const { return icon_.get(); }

    // --- editing operations
    // "key=value" per keyword entry, joined by ",".
    void UpdateKeywordString();
    void SetIDFromBBCategory() { importableBlackboardIDs_ = {blackboardCategory_}; }
    void AddIDFromBBCategory() { importableBlackboardIDs_.push_back(blackboardCategory_); }
    void RenameAsset(const std::string& newName) { SetName(newName); }
    void Select() {}

    // A deep copy of the current value.
    engine::Boxed CopyValue(const IVariable<>* variable) const override;

    // --- untyped lookups
    // blackboard.GetBoxed(this); the blackboard reports a key it lacks.
    // A null blackboard is a miss: logged, null.
    std::shared_ptr<IVariable<>> GetCustomVariableBoxed(IVariableBlackboard* blackboard) const;
    // The same in the global blackboard registered under blackboardKey; an
    // unregistered one is a miss: logged, null.
    std::shared_ptr<IVariable<>> GetGlobalBoxed(const BlackboardKey* blackboardKey) const;
    // The global blackboard registered under blackboardKey holds the key (or
    // one of its finders finds it); false without a log when none is.
    bool GlobalContains(const BlackboardKey* blackboardKey) const;

    // Authoring access, for content and tests.
    void SetAddPrefixKeywords(bool on) { addPrefixKeywords_ = on; }
    std::vector<KeywordInfo>& KeywordSetup() { return keywordSetup_; }
    const std::string& BlackboardCategory() const { return blackboardCategory_; }
    void SetBlackboardCategory(std::string category) { blackboardCategory_ = std::move(category); }
    void SetImportableBlackboardIDs(std::vector<std::string> ids) { importableBlackboardIDs_ = std::move(ids); }
    void SetPrefixKeyword(std::string text) { prefixKeyword_ = std::move(text); }
    const std::string& OwnID() const { return id_; }
    void SetOwnID(std::string id) { id_ = std::move(id); }

    // An empty category becomes the short name of the value type.
    void Awake() override;

    static void Describe(engine::TypeBuilder<CustomVariableKey<>>& t);

protected:
    using TypeOfFunction = const engine::TypeInfo& (*)();
    // The typed key names its value type and variable class here, so that
    // answering them costs no function of its own per type.
    CustomVariableKey(TypeOfFunction valueType, TypeOfFunction variableType);

    // The console option of variable, named and categorised after this key.
    std::shared_ptr<ConsoleOptionDefinition> MakeDebugOption(std::shared_ptr<IVariable<>> variable,
                                                             VariableConsoleOption::Reader read,
                                                             VariableConsoleOption::Writer write) const;
    // The cores of the typed lookups, for the key's IVariableKeyProvider<T>
    // (typedKey) and kind: the address of the serving blackboard's kept
    // std::shared_ptr<IVariable<T>>, or null.
    // A null blackboard is a miss, logged under operation.
    const void* FindIn(IVariableBlackboard* blackboard, const void* typedKey, const VariableValueKind& kind,
                       const char* operation) const;
    // False, without a log, when the blackboard (or a finder) lacks the key.
    bool TryFindIn(IVariableBlackboard* blackboard, const void* typedKey, const VariableValueKind& kind,
                   const void*& holder) const;
    // In the global blackboard registered under blackboardKey; an
    // unregistered one is a logged miss.
    const void* FindGlobalIn(const BlackboardKey* blackboardKey, const void* typedKey,
                             const VariableValueKind& kind) const;
    // The unit main is, or null.
    static const IUnit* UnitOf(const IMainBehaviour* main);
    // True when main is an actor, with its blackboard (which may be null).
    static bool ActorBlackboardOf(const IMainBehaviour* main, IVariableBlackboard*& blackboard);

    // variable seen as the untyped variable base at base (its own address
    // there), sharing its owner.
    static std::shared_ptr<CustomVariable<>> AsBaseVariable(std::shared_ptr<IVariable<>> variable, CustomVariable<>* base);

    // The error logged for a lookup that met no blackboard.
    void LogBlackboardMiss(const char* operation) const;
    // The global form names the blackboard key that found nothing.
    void LogBlackboardMiss(const char* operation, const BlackboardKey* blackboardKey) const;

private:
    bool addPrefixKeywords_ = false;
    std::vector<KeywordInfo> keywordSetup_;
    std::string blackboardCategory_;
    std::vector<std::string> importableBlackboardIDs_;
    bool isInjectable_ = false;
    bool showInSceneGUI_ = false;
    std::string prefixKeyword_;
    std::string id_;
    engine::Ref<engine::Texture2D> icon_;
    TypeOfFunction valueTypeOf_;
    TypeOfFunction variableTypeOf_;
};

} // namespace kestrun
