/*
 * Implements the part of a variable key that does not depend on its value type: building the ID,
 * choosing a category and finding the key's variable. A typed key passes two type functions to the
 * constructor, then calls the protected lookup cores with a typed pointer and a value kind, and
 * gets back an untyped address. Direct lookups are given a blackboard, global ones first resolve
 * it through GlobalBlackboards, and both leave the search itself to that blackboard.
 */
#include "framework/variables/keys/custom_variable_key.h"

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/serialization/lazy_cloner.h"
#include "framework/variables/core/global_blackboards.h"
#include "framework/variables/core/main_kinds.h"
#include "framework/variables/core/short_type_name.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

// Keeps the functions, not their results, so neither type description is requested while a key is
// being constructed.
CustomVariableKey<void>::CustomVariableKey(TypeOfFunction valueType, TypeOfFunction variableType)
    : valueTypeOf_(valueType), variableTypeOf_(variableType) {}

const engine::TypeInfo& CustomVariableKey<void>::VariableType() const { return variableTypeOf_(); }

const engine::TypeInfo* CustomVariableKey<void>::ValueType() const { return &valueTypeOf_(); }

std::string CustomVariableKey<void>::ID() const {
    if (!addPrefixKeywords_) return id_;
    // The separator is added even when the prefix is empty: id "speed" then reads "_speed".
    return prefixKeyword_ + "_" + id_;
}

std::string CustomVariableKey<void>::GlobalBlackboardID() const {
    if (!blackboardCategory_.empty()) return blackboardCategory_;
    const engine::TypeInfo* type = ValueType();
    return type != nullptr ? ShortTypeName(*type) : std::string();
}

void CustomVariableKey<void>::SetIDEditor(const std::string& id) {
    // Outside edit mode the call is silently ignored; SetOwnID has no such guard.
    if (engine::Application::isEditor() && !engine::Application::isPlaying()) id_ = id;
}

engine::Boxed CustomVariableKey<void>::GetBoxedValueByString(const std::string&) const { return {}; }

// ID() reads the stored text, so changes to the keyword entries show in it only after this runs.
// Entries mode=hard and size=2 give "mode=hard,size=2"; no entries give an empty prefix.
void CustomVariableKey<void>::UpdateKeywordString() {
    std::string text;
    for (size_t i = 0; i < keywordSetup_.size(); ++i) {
        if (i > 0) text += ",";
        text += keywordSetup_[i].Name() + "=" + keywordSetup_[i].ValueText();
    }
    prefixKeyword_ = std::move(text);
}

std::shared_ptr<IVariable<>> CustomVariableKey<void>::GetCustomVariableBoxed(IVariableBlackboard* blackboard) const {
    if (blackboard == nullptr) {
        LogBlackboardMiss("GetCustomVariableBoxed");
        return nullptr;
    }
    return blackboard->GetBoxed(*this);
}

std::shared_ptr<IVariable<>> CustomVariableKey<void>::GetGlobalBoxed(const BlackboardKey* blackboardKey) const {
    IVariableBlackboard* blackboard = GlobalBlackboards::Find(blackboardKey);
    if (blackboard == nullptr) {
        LogBlackboardMiss("GetGlobalBoxed", blackboardKey);
        return nullptr;
    }
    return blackboard->GetBoxed(*this);
}

bool CustomVariableKey<void>::GlobalContains(const BlackboardKey* blackboardKey) const {
    IVariableBlackboard* blackboard = GlobalBlackboards::Find(blackboardKey);
    return blackboard != nullptr && blackboard->HasKey(*this, true);
}

void CustomVariableKey<void>::ReplaceOrAdd(IVariableBlackboard* from, IVariableBlackboard* to) const {
    ReplaceIfExists(from, to);
}

// Cloning keeps the caller's copy apart from the live value; a null variable gives an empty box.
engine::Boxed CustomVariableKey<void>::CopyValue(const IVariable<>* variable) const {
    if (variable == nullptr) return {};
    return LazyCloner::CloneRecursively(variable->BoxedValue());
}

const void* CustomVariableKey<void>::FindIn(IVariableBlackboard* blackboard, const void* typedKey,
                                            const VariableValueKind& kind, const char* operation) const {
    if (blackboard == nullptr) {
        LogBlackboardMiss(operation);
        return nullptr;
    }
    // The TypedKey is a temporary that dies with this statement, so a blackboard must not keep a
    // reference to it.
    return blackboard->FindTyped(TypedKey{*this, typedKey, kind}, false);
}

bool CustomVariableKey<void>::TryFindIn(IVariableBlackboard* blackboard, const void* typedKey,
                                        const VariableValueKind& kind, const void*& holder) const {
    // Cleared first, so a false return never leaves a stale address with the caller.
    holder = nullptr;
    if (blackboard == nullptr || !blackboard->HasKey(*this, true)) return false;
    holder = blackboard->FindTyped(TypedKey{*this, typedKey, kind}, false);
    // True says only that the key is present; holder is still null if the typed search returned
    // null.
    return true;
}

const void* CustomVariableKey<void>::FindGlobalIn(const BlackboardKey* blackboardKey, const void* typedKey,
                                                  const VariableValueKind& kind) const {
    IVariableBlackboard* blackboard = GlobalBlackboards::Find(blackboardKey);
    if (blackboard == nullptr) {
        LogBlackboardMiss("GetGlobal", blackboardKey);
        return nullptr;
    }
    return blackboard->FindTyped(TypedKey{*this, typedKey, kind}, false);
}

// A null main, or one that is no unit, gives null, since dynamic_cast accepts a null pointer.
const IUnit* CustomVariableKey<void>::UnitOf(const IMainBehaviour* main) { return dynamic_cast<const IUnit*>(main); }

bool CustomVariableKey<void>::ActorBlackboardOf(const IMainBehaviour* main, IVariableBlackboard*& blackboard) {
    const auto* actor = dynamic_cast<const IActor*>(main);
    // Written on both paths; the return value tells an actor without a blackboard (true, null)
    // from a main that is no actor (false, null).
    blackboard = actor != nullptr ? actor->VariableBlackboard() : nullptr;
    return actor != nullptr;
}

std::shared_ptr<ConsoleOptionDefinition> CustomVariableKey<void>::MakeDebugOption(
    std::shared_ptr<IVariable<>> variable, VariableConsoleOption::Reader read,
    VariableConsoleOption::Writer write) const {
    auto option = std::make_shared<VariableConsoleOption>(std::move(variable), read, write);
    // Name and category are copied here, so later changes to the key don't reach an existing
    // option. The category is the raw field, without the fallback that GlobalBlackboardID applies.
    option->Name = ID();
    option->Category = BlackboardCategory();
    option->SortPriority = 0;
    return option;
}

std::shared_ptr<CustomVariable<>> CustomVariableKey<void>::AsBaseVariable(std::shared_ptr<IVariable<>> variable,
                                                                          CustomVariable<>* base) {
    // The aliasing constructor shares variable's ownership but points at base, so base must belong
    // to the object that variable keeps alive.
    return std::shared_ptr<CustomVariable<>>(std::move(variable), base);
}

void CustomVariableKey<void>::LogBlackboardMiss(const char* operation) const {
    engine::Debug::LogError("Key = " + ID() + " found no blackboard in " + operation, this);
}

void CustomVariableKey<void>::LogBlackboardMiss(const char* operation, const BlackboardKey* blackboardKey) const {
    engine::Debug::LogError("Key = " + ID() + " found no blackboard in " + operation +
                                " - BlackboardKey = " + GlobalBlackboards::NameOf(blackboardKey),
                            this);
}

void CustomVariableKey<void>::Awake() {
    // A category that is already set wins; otherwise the fallback is stored, and later reads of
    // the field see it too.
    if (!blackboardCategory_.empty()) return;
    if (const engine::TypeInfo* type = ValueType()) blackboardCategory_ = ShortTypeName(*type);
}

void CustomVariableKey<void>::Describe(engine::TypeBuilder<CustomVariableKey<>>& t) {
    using engine::FieldAccess;
    using Key = CustomVariableKey<>;
    // The two type functions are not described as fields: they come from the typed key's
    // constructor, not from stored data.
    t.Base<engine::DataAsset>()
        .Field<&Key::addPrefixKeywords_>("_addPrefixKeywords", FieldAccess::Private)
        .Field<&Key::keywordSetup_>("_keywordSetup", FieldAccess::Private)
        .Field<&Key::blackboardCategory_>("_blackboardCategory", FieldAccess::Private)
        .Field<&Key::importableBlackboardIDs_>("_importableBlackboardIDs", FieldAccess::Private)
        .Field<&Key::isInjectable_>("_isInjectable", FieldAccess::Private)
        .Field<&Key::showInSceneGUI_>("_showInSceneGUI", FieldAccess::Private)
        .Field<&Key::prefixKeyword_>("_prefixKeyword", FieldAccess::Private)
        .Field<&Key::id_>("_id", FieldAccess::Private)
        .Field<&Key::icon_>("_icon", FieldAccess::Private);
    t.info().name = t.info().fullName = "CustomVariableKey";
}

} // namespace kestrun
