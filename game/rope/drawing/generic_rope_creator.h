#pragma once
// Builds the ropes a level starts with, between authored pin pairs, when
// the level starts: through a RopeConnectionController (they become
// ordinary connected ropes, torn and reported like drawn ones, but cost no
// budget and are not on the undo stack) or on its own (ropes no controller
// lists, destroyed with the creator).
//
//   {"type": "GenericRopeCreator", "fields": {"_useConnectionController": true,
//    "_connectionController": {"ref": 7}, "pinDictionary": {"keyData": [{"ref": 3}], "valueData": [{"ref": 5}]}}}

#include <memory>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/objects/serialization_callbacks.h"
#include "engine/core/types/type_builder.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_solver.h"
#include "studio/data/engine_serialized_dictionary.h"

namespace game {

class RopeConfiguration;
class RopeConnectionController;
class RopePack;

// From a start pin's rope collider to its end pin's, one entry per rope.
class TevColliderDictionary
    : public velmor::EngineSerializedDictionary<engine::Ref<engine::RopeCollider>, engine::Ref<engine::RopeCollider>> {
public:
    static void Describe(engine::TypeBuilder<TevColliderDictionary>& t);
};

class GenericRopeCreator : public engine::Component, public engine::ISerializationCallbackReceiver {
public:
    bool _useConnectionController = false;
    engine::Ref<RopeConfiguration> configuration;
    TevColliderDictionary pinDictionary;
    engine::Ref<engine::RopeSolver> solver;
    engine::Ref<RopeConnectionController> _connectionController;

    const std::vector<std::shared_ptr<RopePack>>& ropePacks() const { return ropePacks_; }
    // The authored ropes are all built.
    bool finished() const { return finished_; }

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;
    void OnBeforeSerialize() override { pinDictionary.OnBeforeSerialize(); }
    void OnAfterDeserialize() override { pinDictionary.OnAfterDeserialize(); }

    static void Describe(engine::TypeBuilder<GenericRopeCreator>& t);

private:
    engine::Routine Build();

    std::vector<std::shared_ptr<RopePack>> ropePacks_;
    bool finished_ = false;
};

} // namespace game
