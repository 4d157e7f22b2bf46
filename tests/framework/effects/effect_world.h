#pragma once
// A small world for the effect tests: actors with blackboards built in
// code, keys told apart by their ids, colliders that point at their mains,
// and a probe effect that writes what it sees into one shared log.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/physics/sphere_collider.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/relations/relation_object_component.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/detection/ownership/collider_owner_pointer.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/foundation/pools/scriptable_object_pool.h"
#include "framework/effects/model/effect_finish_tracking_state.h"
#include "framework/variables/core/custom_variable.h"

namespace kestrun::effects_test {

using Lines = std::vector<std::string>;

// What the probes saw, in order.
inline Lines& Journal() {
    static Lines lines;
    return lines;
}
inline Lines Take() { return std::exchange(Journal(), {}); }

// The scene object's name of a main; empty for none.
inline std::string NameOf(const IMainBehaviour* main) {
    auto* component = dynamic_cast<const engine::Component*>(main);
    return component == nullptr ? std::string{} : component->sceneObject()->name();
}

// Writes "<name> enter <source>-><target>", its exit and its return to the pool.
class ProbeEffect : public PositionalEffectState {
public:
    static void Describe(engine::TypeBuilder<ProbeEffect>& t) { t.Base<PositionalEffectState>(); }

protected:
    void OnAnyEnter() override {
        PositionalEffectState::OnAnyEnter();
        Journal().push_back(name() + " enter " + NameOf(Source()) + "->" + NameOf(Target()));
    }
    void OnAnyExit() override {
        PositionalEffectState::OnAnyExit();
        Journal().push_back(name() + " exit");
    }
    void OnCheckoutReturn() override {
        PositionalEffectState::OnCheckoutReturn();
        Journal().push_back(name() + " returned");
    }
};

template <class Key>
Key* MakeKey(const std::string& id) {
    auto* key = engine::DataAsset::Create<Key>();
    key->SetOwnID(id);
    key->SetName(id);
    return key;
}

inline GenericKey* Tag(const std::string& id) {
    auto* key = engine::DataAsset::Create<GenericKey>();
    key->SetID(id);
    key->SetName(id);
    return key;
}

template <class T>
std::shared_ptr<CustomVariable<T>> Holding(T value) {
    auto variable = std::make_shared<CustomVariable<T>>();
    variable->SetValue(std::move(value));
    return variable;
}

inline ProbeEffect* Probe(const std::string& name) {
    auto* probe = engine::DataAsset::Create<ProbeEffect>();
    probe->SetName(name);
    return probe;
}

inline EffectStateField Field(EffectState* effect, std::string conditionId = {}) {
    EffectStateField field;
    field.AssetEffectState = effect;
    field.ConditionID = std::move(conditionId);
    return field;
}

// An actor with a data-asset pool and a scene-object pool of its own.
class PooledActor : public StrippedActor {
public:
    IScriptableObjectPool* assets = nullptr;
    ISceneObjectPoolKeeper* objects = nullptr;
    IScriptableObjectPool* SOPool() const override { return assets; }
    ISceneObjectPoolKeeper* GOPool() const override { return objects; }
    static void Describe(engine::TypeBuilder<PooledActor>& t) { t.Base<StrippedActor>(); }
};

// An initialised, running actor with its own blackboard, relation object
// and tags.
struct Fighter {
    PooledActor* actor = nullptr;
    VariableBlackboard* board = nullptr;

    explicit Fighter(const std::string& name, std::vector<std::string> tags = {}) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        actor = object->AddComponent<PooledActor>();
        actor->assets = object->AddComponent<GeneralScriptableObjectPool>();
        actor->objects = object->AddComponent<PointerModelSceneObjectPool>();
        board = object->AddComponent<VariableBlackboard>();
        board->InitializeStandard();
        actor->SetBlackboard(board);
        object->AddComponent<RelationObject>()->SetMainObject(actor);
        for (const std::string& tag : tags) actor->tagKeys().push_back(Tag(tag));
        actor->InitializeIfNot();
        actor->BeginIfNot();
    }
    template <class Key, class T>
    std::shared_ptr<CustomVariable<T>> Set(Key* key, T value) {
        auto variable = Holding(std::move(value));
        board->ReplaceOrCreateAdd(*key, variable);
        return variable;
    }
    engine::SceneObject* object() const { return actor->sceneObject(); }
    // A sphere collider on its own object that stands for this actor.
    engine::SphereCollider* Part(const std::string& name, engine::Vector3 at = {}) const {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->transform()->SetPosition(at);
        auto* sphere = o->AddComponent<engine::SphereCollider>();
        sphere->radius = 0.25f;
        o->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(actor);
        return sphere;
    }
};

// A tracking state on fighter running the list under key (made when missing).
inline EffectFinishTrackingState* Tracking(Fighter& fighter, SignalingListIEffectStateCVK* key) {
    std::shared_ptr<IVariable<EffectStateListRef>> found;
    if (!key->TryGet(fighter.board, found)) fighter.Set(key, std::make_shared<EffectStateList>());
    auto* state = fighter.object()->AddComponent<EffectFinishTrackingState>();
    state->SignalingIEffectStateList().Key = key;
    state->CheckoutEnter(fighter.actor);
    return state;
}

inline void Frames(int count, float delta = 0.125f) {
    for (int i = 0; i < count; ++i) engine::Application::Step(delta);
}

} // namespace kestrun::effects_test
