#pragma once
// The persistent extra rope, in percent of the level's MaxRopeLength (100 is
// one more full budget), read from and written to a float variable of a
// global blackboard so that it outlives the level.
//
//   syncer->ExtraRopeAmount();      // 0 when the blackboard or key is missing
//   syncer->SyncExtraRope(35);      // the variable too, when it was found
//
// It initialises lazily, at first access or first-frame start: the global
// blackboard may be registered after the level's components are created,
// and a level played without the main scene still draws on its normal budget.

#include <memory>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

class ExtraRopeAmountSyncer : public engine::Component {
public:
    kestrun::RelationVariableField<kestrun::floatCVK> extraRopeData;

    float ExtraRopeAmount();
    // Sets the cached amount only.
    void SetExtraRopeAmount(float amount) { extraRope_ = amount; }
    void Initialize();
    std::shared_ptr<kestrun::IVariable<float>> GetExtraRopeVariable();
    void SyncExtraRope(float amount);
    bool HasExtraRope();
    void InternalSync(float value) { extraRope_ = value; }

    bool initialized() const { return initialized_; }
    bool inMainScene() const { return inMainScene_; }

    void Start() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<ExtraRopeAmountSyncer>& t);

private:
    void InitializeIfNot() {
        if (!initialized_) Initialize();
    }
    void StopListening();

    std::shared_ptr<kestrun::IVariable<float>> extraRopeVariable_;
    bool initialized_ = false;
    float extraRope_ = 0.0f;
    bool inMainScene_ = false;
    bool listening_ = false;
    float ropeControllerMaxLength_ = 0.0f;
};

} // namespace game
