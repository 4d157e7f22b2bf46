/*
 * Drives a scene blackboard through the engine's hooks: global registration, initialisation and
 * its save file. Awake and Start both register through EnsureGlobalCheck, where
 * isRegisteredToGlobal_ prevents a second registration until OnDestroy clears it.
 * InitializeStandard relies on the derived class for the building and override steps and for the
 * flags that tell whether they are done. The same blackboardKey_ serves the registry and the save
 * file calls.
 */
#include "framework/blackboards/core/base_variable_blackboard.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/save_files/blackboard_save_file.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace kestrun {

std::shared_ptr<IVariable<>> BaseVariableBlackboard::GetBoxed(const std::string& id) {
    return OwnVariableById(*this, id);
}

void BaseVariableBlackboard::SaveBlackboardToFile() {
    // Only fills the parameter of the call; nothing here reads it afterwards.
    std::string scratch;
    BlackboardSaveFile::PrepareBlackboardSave(blackboardKey_.get(), scratch);
}

void BaseVariableBlackboard::LoadBlackboardFromFile() { BlackboardSaveFile::ReadBlackboardSave(blackboardKey_.get()); }

void BaseVariableBlackboard::InitializeStandard() {
    if (!IsDictionaryCreated()) CreateInitialDictionary();
    if (!IsOverridesApplied()) ApplyOverrideBlackboards();
    // Comes last, so the dictionary and its overrides are in place before the save file is read.
    if (handleReadAfterInitialize_) BlackboardSaveFile::ReadBlackboardSave(blackboardKey_.get());
}

void BaseVariableBlackboard::EnsureGlobalCheck() {
    if (!isGlobal_ || isRegisteredToGlobal_) return;
    // The flag stays false here, so the next hook tries again. A blackboard marked both global and
    // global at awake, but without a key, logs this in Awake and once more in Start, unless a key
    // is set in between.
    if (blackboardKey_.get() == nullptr) {
        engine::Debug::LogError("A global blackboard needs a key: " + ToString(), this);
        return;
    }
    GlobalBlackboardKeeper::Add(blackboardKey_.get(), this);
    isRegisteredToGlobal_ = true;
}

void BaseVariableBlackboard::Awake() {
    if (!globalAtAwake_) return;
    // Registered first, so that a save file read while initialising finds it.
    EnsureGlobalCheck();
    InitializeStandard();
}

// Picks up global blackboards that Awake passed over because globalAtAwake_ was off, and those
// made global since. For one already registered it does nothing.
void BaseVariableBlackboard::Start() { EnsureGlobalCheck(); }

void BaseVariableBlackboard::OnDestroy(bool) {
    // Another blackboard may have been added under the same key since, and a plain Remove would
    // drop that one's entries.
    if (isRegisteredToGlobal_ && isGlobal_) GlobalBlackboardKeeper::RemoveIfRegistered(blackboardKey_.get(), this);
    isRegisteredToGlobal_ = false;
}

void BaseVariableBlackboard::OnApplicationQuit() {
    if (handleSavesOnAppQuitAndPause_) SaveBlackboardToFile();
}

// Pausing and resuming both write.
void BaseVariableBlackboard::OnApplicationPause(bool) {
    if (handleSavesOnAppQuitAndPause_) SaveBlackboardToFile();
}

void BaseVariableBlackboard::Describe(engine::TypeBuilder<BaseVariableBlackboard>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&BaseVariableBlackboard::isGlobal_>("_isGlobal", FieldAccess::Private)
        .Field<&BaseVariableBlackboard::globalAtAwake_>("_globalAtAwake", FieldAccess::Private)
        .Field<&BaseVariableBlackboard::isPersisting_>("_isPersisting", FieldAccess::Private)
        .Field<&BaseVariableBlackboard::handleSavesOnAppQuitAndPause_>("_handleSavesOnAppQuitAndPause",
                                                                       FieldAccess::Private)
        .Field<&BaseVariableBlackboard::handleReadAfterInitialize_>("_handleReadAfterInitialize", FieldAccess::Private)
        .Field<&BaseVariableBlackboard::blackboardKey_>("_blackboardKey", FieldAccess::Private)
        .Field<&BaseVariableBlackboard::overriderLocation_>("_overriderLocation", FieldAccess::Private)
        .RuntimeField<&BaseVariableBlackboard::isRegisteredToGlobal_>("_isRegisteredToGlobal");
}

} // namespace kestrun
