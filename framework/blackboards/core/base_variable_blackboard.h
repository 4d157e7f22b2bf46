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

#include "engine/core/objects/component.h"
#include "engine/core/scene/transform.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/custom_variable_blackboard_interface.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

class BaseVariableBlackboard : public engine::Component, public IVariableBlackboard, public ICustomVariableBlackboard {
public:
    // --- authored settings
    bool IsGlobal() const { return isGlobal_; }
    bool GlobalAtAwake() const { return globalAtAwake_; }
    bool IsPersisting() const { return isPersisting_; }
    bool HandleSavesOnAppQuitAndPause() const { return handleSavesOnAppQuitAndPause_; }
    bool HandleReadAfterInitialize() const { return handleReadAfterInitialize_; }
    BlackboardKey* GetBlackboardKey() const { return blackboardKey_.get(); }
    bool IsRegisteredToGlobal() const { return isRegisteredToGlobal_; }

    void SetIsGlobal(bool on) { isGlobal_ = on; }
    void SetGlobalAtAwake(bool on) { globalAtAwake_ = on; }
    void SetIsPersisting(bool on) { isPersisting_ = on; }
    void SetHandleSavesOnAppQuitAndPause(bool on) { handleSavesOnAppQuitAndPause_ = on; }
    void SetHandleReadAfterInitialize(bool on) { handleReadAfterInitialize_ = on; }
    void SetBlackboardKey(BlackboardKey* key) { blackboardKey_ = key; }
    void SetOverriderLocation(engine::Transform* location) { overriderLocation_ = location; }
    engine::Transform* OverriderLocation() const { return overriderLocation_.get(); }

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
    bool isGlobal_ = false;
    bool globalAtAwake_ = false;
    bool isPersisting_ = false;
    bool handleSavesOnAppQuitAndPause_ = false;
    bool handleReadAfterInitialize_ = false;
    engine::Ref<BlackboardKey> blackboardKey_;
    engine::Ref<engine::Transform> overriderLocation_;
    bool isRegisteredToGlobal_ = false;
};

} // namespace kestrun
