#pragma once
// The mediation SDK's remote-data container: on LoadRemoteData it fills the
// global blackboard of _blackboardKey with the remote value of every key of
// _remoteDataKeys (in list order), publishes each variable's option in the
// developer console, then sets the analytics custom dimensions 1 to 3 from
// the variables the dimension keys name ("ID_value", a float floored):
//
//   {"type": "DirectMaxRemoteDataContainer", "fields": {"_blackboardKey": "remote/boards/Remote",
//    "_remoteDataKeys": ["remote/keys/LevelVariation"],
//    "_dimension01BBKey": "remote/boards/Remote", "_dimension01": "remote/keys/LevelVariation"}}
//
// Without a registered blackboard the load stops, logged, before any key.

#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "game/services/remote/containers/remote_data_container.h"
#include "game/services/remote/providers/remote_data_providers.h"

namespace game {

class DirectMaxRemoteDataContainer : public VornRemoteDataContainerMono {
public:
    using KeyList = std::vector<engine::Ref<kestrun::CustomVariableKey<>>>;

    void LoadRemoteData() override;

    // A float as the text of the largest integer not above it (2.7 "2",
    // -0.5 "-1"); any other value as its own text.
    static std::string GetSafeString(const kestrun::IVariable<>& variable);

    // --- set-up in code (tests); content sets the fields
    void SetBlackboardKey(kestrun::BlackboardKey* key) { blackboardKey_ = key; }
    KeyList& RemoteDataKeys() { return remoteDataKeys_; }
    // index 1, 2 or 3.
    void SetDimension(int index, kestrun::BlackboardKey* blackboard, kestrun::CustomVariableKey<>* key);

    static void Describe(engine::TypeBuilder<DirectMaxRemoteDataContainer>& t);

protected:
    virtual void OnLoadRemoteData();

private:
    struct Dimension {
        engine::Ref<kestrun::BlackboardKey>* blackboard;
        engine::Ref<kestrun::CustomVariableKey<>>* key;
    };
    Dimension DimensionAt(int index);
    void SetDimensionFrom(int index);

    engine::Ref<kestrun::BlackboardKey> blackboardKey_;
    KeyList remoteDataKeys_;
    engine::Ref<kestrun::BlackboardKey> dimension01BBKey_, dimension02BBKey_, dimension03BBKey_;
    engine::Ref<kestrun::CustomVariableKey<>> dimension01_, dimension02_, dimension03_;
    DirectMaxRemoteDataProvider remoteDataProvider_;
};

} // namespace game
