#pragma once
// The base of the blackboards that are data assets: authored once, loaded
// on demand, one shared object for every user that references the asset.
// Nothing runs when the asset loads: a user builds and decorates it (once)
// and, when it is marked global, registers it again on every call of
// InitializeStandard; a typed lookup builds and decorates it too but never
// registers it, and nothing ever unregisters it. Asset blackboards have no
// save files.
//
//   itemBlackboard->InitializeStandard();   // the inventory, when it first indexes the item

#include <memory>
#include <string>

#include "engine/core/objects/data_asset.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/custom_variable_blackboard_interface.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

class BaseScriptableVariableBlackboard : public engine::DataAsset,
                                         public IVariableBlackboard,
                                         public ICustomVariableBlackboard {
public:
    // --- authored settings (for content made in code)
    void SetIsGlobal(bool on) { isGlobal_ = on; }
    void SetGlobalKey(BlackboardKey* key) { globalKey_ = key; }

    BBType BlackboardType() const final { return BBType::Kestrun; }
    // The id's variable among the own ones, or null.
    std::shared_ptr<IVariable<>> GetBoxed(const std::string& id) override;
    using IVariableBlackboard::GetBoxed;
    // Both log the information "Not supported yet" and change nothing.
    void SaveBlackboardToFile() override;
    void LoadBlackboardFromFile() override;

    virtual bool IsDictionaryCreated() const = 0;
    virtual bool IsOverridesApplied() const = 0;
    // Builds, decorates (both once), then registers a global asset under
    // _globalKey on every call. Reads no save file.
    void InitializeStandard() override;
    void CreateInitialDictionary() override {}
    void Remove(const IVariableKeyProvider<>&) override {}

    static void Describe(engine::TypeBuilder<BaseScriptableVariableBlackboard>& t);

private:
    bool isGlobal_ = false;
    engine::Ref<BlackboardKey> globalKey_;
};

} // namespace kestrun
