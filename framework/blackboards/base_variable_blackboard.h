#pragma once
// The scene blackboards whose contents are built in code: global
// registration, the save hooks and the standard initialisation. The maps,
// lazy building, overrides and finders are CustomVariableBlackboard's.
//
// Engine hooks: at creation, a blackboard marked _globalAtAwake registers
// and initialises; at its first frame every global one registers; when
// destroyed it unregisters (only entries that still point to it); on quit
// and on every pause or resume it writes its save file when
// _handleSavesOnAppQuitAndPause is set.

#include <string>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "framework/blackboards/blackboard_key.h"
#include "framework/blackboards/custom_variable_blackboard_interface.h"
#include "framework/variables/variable_blackboard.h"

namespace kestrun {

class BaseVariableBlackboard : public engine::Component, public IVariableBlackboard, public ICustomVariableBlackboard {
public:
    // --- authored settings
    bool IsGlobal() const { return _isGlobal; }
    bool GlobalAtAwake() const { return _globalAtAwake; }
    bool IsPersisting() const { return _isPersisting; }
    bool HandleSavesOnAppQuitAndPause() const { return _handleSavesOnAppQuitAndPause; }
    bool HandleReadAfterInitialize() const { return _handleReadAfterInitialize; }
    BlackboardKey* GetBlackboardKey() const { return _blackboardKey.get(); }
    bool IsRegisteredToGlobal() const { return _isRegisteredToGlobal; }

    void SetIsGlobal(bool on) { _isGlobal = on; }
    void SetGlobalAtAwake(bool on) { _globalAtAwake = on; }
    void SetIsPersisting(bool on) { _isPersisting = on; }
    void SetHandleSavesOnAppQuitAndPause(bool on) { _handleSavesOnAppQuitAndPause = on; }
    void SetHandleReadAfterInitialize(bool on) { _handleReadAfterInitialize = on; }
    void SetBlackboardKey(BlackboardKey* key) { _blackboardKey = key; }
    void SetOverriderLocation(engine::Transform* location) { _overriderLocation = location; }
    engine::Transform* OverriderLocation() const { return _overriderLocation.get(); }

    // --- implemented once here
    BBType BlackboardType() const final { return BBType::Kestrun; }
    // The id's variable among the own ones, or null.
    std::shared_ptr<IVariable<>> GetBoxed(const std::string& id) final;
    using IVariableBlackboard::GetBoxed;
    void SaveBlackboardToFile() final;
    void LoadBlackboardFromFile() final;
    // Builds, applies the overrides (both once), then reads the save file
    // when so configured (on every call).
    void InitializeStandard() final;
    // Registers a global blackboard that is not registered yet.
    void EnsureGlobalCheck();

    virtual bool IsDictionaryCreated() const = 0;
    virtual bool IsOverridesApplied() const = 0;
    void CreateInitialDictionary() override {}
    void Remove(const IVariableKeyProvider<>&) override {}

    // --- engine hooks
    void Awake() override;
    void Start() override;
    void OnDestroy(bool applicationQuitting) override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

    static void Describe(engine::TypeBuilder<BaseVariableBlackboard>& t);

private:
    bool _isGlobal = false;
    bool _globalAtAwake = false;
    bool _isPersisting = false;
    bool _handleSavesOnAppQuitAndPause = false;
    bool _handleReadAfterInitialize = false;
    engine::Ref<BlackboardKey> _blackboardKey;
    engine::Ref<engine::Transform> _overriderLocation;
    bool _isRegisteredToGlobal = false;
};

} // namespace kestrun
