#pragma once
// An actor on a code-built blackboard, for tests that need variable
// objects shared between blackboards (a serialized-dictionary blackboard
// copies values instead). The blackboard class is registered by
// code_built_actor_setup.cpp.

#include <string>

#include "actors_test_support.h"

namespace kestrun::test_support {

inline StrippedActor* MakeCodeBuiltActor(const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    auto* actor = object->AddComponent<StrippedActor>();
    actor->SetBlackboard(object->AddComponent<ListedBlackboard>());
    return actor;
}

} // namespace kestrun::test_support
