#pragma once
// What every remote-data container is: a scene component that copies the
// remote values of its keys into a global blackboard when told to load. A
// remote-configuration state tells its container; nothing else does.
//
//   RemoteDataBlackboard(key, this)             the blackboard a load fills
//   LoadKeyValue(*blackboard, *key, provider)   the step the containers share

#include <memory>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/core/remote_data_provider.h"
#include "framework/variables/core/variable.h"
#include "framework/variables/core/variable_blackboard.h"
#include "framework/variables/keys/custom_variable_key.h"

namespace game {

class VornRemoteDataContainerMono : public engine::Component {
public:
    virtual void LoadRemoteData() = 0;

    static void Describe(engine::TypeBuilder<VornRemoteDataContainerMono>& t) { t.Base<engine::Component>(); }
};

// The line every container's load begins with.
inline constexpr const char* kLoadRemoteDataLine = "KEST_VORNSUITE: LoadRemoteData running for Vorn Suite";

// The global blackboard registered under key; none, with the error that
// stops the container's load, when there is none.
kestrun::IVariableBlackboard* RemoteDataBlackboard(const kestrun::BlackboardKey* key, const engine::Object* container);

// Sets or creates the key's variable in blackboard with the key's remote
// value, asked with the variable's current value as the default (a new
// variable's: the zero value of the key's type), and answers the variable.
std::shared_ptr<kestrun::IVariable<>> LoadKeyValue(kestrun::IVariableBlackboard& blackboard,
                                                   const kestrun::CustomVariableKey<>& key,
                                                   kestrun::IRemoteDataProvider& provider);

} // namespace game
