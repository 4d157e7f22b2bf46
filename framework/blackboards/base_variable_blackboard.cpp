/*
 * Drives a scene blackboard through its engine life: registration under its key, standard
 * initialisation, and reading and writing its save file. _isRegisteredToGlobal ties the hooks
 * together: EnsureGlobalCheck sets it, from Awake or Start, and OnDestroy reads it to decide
 * whether there is an entry to withdraw. Building and overriding are reached through virtual calls
 * that derived classes answer.
 */
#include "framework/blackboards/base_variable_blackboard.h"

#include "engine/core/debug.h"
#include "framework/blackboards/blackboard_save_file.h"
#include "framework/blackboards/global_blackboard_keeper.h"

namespace kestrun {

std::shared_ptr<IVariable<>> BaseVariableBlackboard::GetBoxed(const std::string& id) {
    return OwnVariableById(*this, id);
}

void BaseVariableBlackboard::SaveBlackboardToFile() {
    std::string scratch;
    // The save is addressed by key alone; this object is not passed along.
    BlackboardSaveFile::PrepareBlackboardSave(_blackboardKey.get(), scratch);
}

void BaseVariableBlackboard::LoadBlackboardFromFile() { BlackboardSaveFile::ReadBlackboardSave(_blackboardKey.get()); }

void BaseVariableBlackboard::InitializeStandard() {
    if (!IsDictionaryCreated()) CreateInitialDictionary();
    if (!IsOverridesApplied()) ApplyOverrideBlackboards();
    // Comes last, so the file is read against a blackboard that is already built and overridden.
    if (_handleReadAfterInitialize) BlackboardSaveFile::ReadBlackboardSave(_blackboardKey.get());
}

void BaseVariableBlackboard::EnsureGlobalCheck() {
    // A blackboard registered in Awake passes through Start unchanged. Without a key the flag
    // stays false, so each further call logs the error again.
    if (!_isGlobal || _isRegisteredToGlobal) return;
    if (_blackboardKey.get() == nullptr) {
        engine::Debug::LogError("A global blackboard needs a key: " + ToString(), this);
        return;
    }
    GlobalBlackboardKeeper::Add(_blackboardKey.get(), this);
    _isRegisteredToGlobal = true;
}

void BaseVariableBlackboard::Awake() {
    // The setting gates initialisation as well as early registration: when it is off, Start still
    // registers a global blackboard, but neither hook calls InitializeStandard.
    if (!_globalAtAwake) return;
    // Registered first, so that a save file read while initialising finds it.
    EnsureGlobalCheck();
    InitializeStandard();
}

void BaseVariableBlackboard::Start() { EnsureGlobalCheck(); }

void BaseVariableBlackboard::OnDestroy(bool) {
    if (_isRegisteredToGlobal && _isGlobal) GlobalBlackboardKeeper::RemoveIfRegistered(_blackboardKey.get(), this);
    _isRegisteredToGlobal = false;
}

void BaseVariableBlackboard::OnApplicationQuit() {
    if (_handleSavesOnAppQuitAndPause) SaveBlackboardToFile();
}

// Pausing and resuming both write.
void BaseVariableBlackboard::OnApplicationPause(bool) {
    if (_handleSavesOnAppQuitAndPause) SaveBlackboardToFile();
}

void BaseVariableBlackboard::Describe(engine::TypeBuilder<BaseVariableBlackboard>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&BaseVariableBlackboard::_isGlobal>("_isGlobal", FieldAccess::Private)
        .Field<&BaseVariableBlackboard::_globalAtAwake>("_globalAtAwake", FieldAccess::Private)
        .Field<&BaseVariableBlackboard::_isPersisting>("_isPersisting", FieldAccess::Private)
        .Field<&BaseVariableBlackboard::_handleSavesOnAppQuitAndPause>("_handleSavesOnAppQuitAndPause",
                                                                       FieldAccess::Private)
        .Field<&BaseVariableBlackboard::_handleReadAfterInitialize>("_handleReadAfterInitialize", FieldAccess::Private)
        .Field<&BaseVariableBlackboard::_blackboardKey>("_blackboardKey", FieldAccess::Private)
        .Field<&BaseVariableBlackboard::_overriderLocation>("_overriderLocation", FieldAccess::Private)
        .RuntimeField<&BaseVariableBlackboard::_isRegisteredToGlobal>("_isRegisteredToGlobal");
}

} // namespace kestrun
