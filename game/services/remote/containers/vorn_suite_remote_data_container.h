#pragma once
// The publisher suite's remote-data containers.
//
// VornSuiteRemoteDataContainerMono: on LoadRemoteData it fills the global
// blackboard of _blackboardKey with the remote value of every key of
// _remoteDataKeys, then binds each field of its view (_view, a polymorphic
// value) to the variable of the key whose ID is the field's name without
// "_Var", publishes those variables' options and the view in the developer
// console:
//
//   {"type": "VornSuiteRemoteDataContainerMono", "fields": {"_blackboardKey": "remote/boards/Remote",
//    "_remoteDataKeys": ["remote/keys/LevelVariation"], "_view": {"$type": "LevelVariationRemoteDataView"}}}
//
// Two keys with one ID, or a view field no key is named for, stop the load
// with an error there: the variables written so far stay, the view is not
// published and OnLoadRemoteData does not run.
//
// VornKitRemoteDataContainerMono: only resolves its blackboard; it copies
// no values (the kit's remote pull does nothing).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "game/services/remote/containers/remote_data_container.h"
#include "game/services/remote/containers/remote_data_view.h"
#include "game/services/remote/providers/remote_data_providers.h"

namespace game {

class VornSuiteRemoteDataContainerMono : public VornRemoteDataContainerMono {
public:
    using KeyList = std::vector<engine::Ref<kestrun::CustomVariableKey<>>>;

    void LoadRemoteData() override;
    IRemoteDataView* View() const { return view_.get(); }

    // The view field's name as a remote key's ID: every "_Var" removed.
    static std::string RemoteNameOfField(std::string fieldName);

    // --- set-up in code (tests); content sets the fields
    void SetBlackboardKey(kestrun::BlackboardKey* key) { blackboardKey_ = key; }
    KeyList& RemoteDataKeys() { return remoteDataKeys_; }
    void SetView(std::shared_ptr<IRemoteDataView> view) { view_ = std::move(view); }

    static void Describe(engine::TypeBuilder<VornSuiteRemoteDataContainerMono>& t);

protected:
    virtual void OnLoadRemoteData() {}

private:
    bool BindView(kestrun::IVariableBlackboard& blackboard,
                  const std::vector<const kestrun::CustomVariableKey<>*>& keysById);

    engine::Ref<kestrun::BlackboardKey> blackboardKey_;
    KeyList remoteDataKeys_;
    std::shared_ptr<IRemoteDataView> view_;
    VornSuiteRemoteDataProvider remoteDataProvider_;
};

class VornKitRemoteDataContainerMono : public VornRemoteDataContainerMono {
public:
    void LoadRemoteData() override;
    void HandleVornKitRemotePull() {}
    kestrun::IVariableBlackboard* Blackboard() const;

    void SetBlackboardKey(kestrun::BlackboardKey* key) { blackboardKey_ = key; }

    static void Describe(engine::TypeBuilder<VornKitRemoteDataContainerMono>& t);

protected:
    virtual void OnLoadRemoteData() {}

private:
    engine::Ref<kestrun::BlackboardKey> blackboardKey_;
    std::vector<engine::Ref<kestrun::CustomVariableKey<>>> exposedKeys_;
};

} // namespace game
