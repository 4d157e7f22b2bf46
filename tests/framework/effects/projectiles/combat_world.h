#pragma once
// The combat tests' world on top of the effect world: pooled actors made
// in code and handed to a pool keeper as its instances, a projectile with
// a real body and trigger, and a global float operator.

#include <memory>
#include <string>
#include <vector>

#include "../effect_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/detection/triggers/trigger_detector_list.h"
#include "framework/effects/projectiles/simple_projectile_actor.h"
#include "framework/fields/operators/float_operator_keys.h"
#include "framework/foundation/events/scene_object_events.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/services/tag_container.h"

namespace kestrun::effects_test {

using ColliderSetValue = engine::OrderedSet<engine::Ref<engine::Collider>>;

inline ColliderSet Colliders(std::initializer_list<engine::Collider*> colliders) {
    auto set = std::make_shared<ColliderSetValue>();
    for (engine::Collider* collider : colliders) set->Insert(engine::Ref<engine::Collider>(collider));
    return set;
}

// The keys every projectile of these tests reads.
struct ProjectileKeys {
    ActorCVK* launcher = MakeKey<ActorCVK>("launcher");
    HashSetColliderCVK* owned = MakeKey<HashSetColliderCVK>("owned");
    ISceneObjectPoolKeeperCVK* pool = MakeKey<ISceneObjectPoolKeeperCVK>("pool");
    FloatVariableOperatorComponentCVK* floatOperator = MakeKey<FloatVariableOperatorComponentCVK>("operator");
    BlackboardKey* operatorBoard = engine::DataAsset::Create<BlackboardKey>();
};

// A live projectile object: a body without gravity, a trigger sphere with
// the detector its list and its hit count share, a blackboard with the
// launcher, owned-collider and pool variables.
struct Bolt {
    engine::SceneObject* object = nullptr;
    SimpleProjectileActor* actor = nullptr;
    VariableBlackboard* board = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::SphereCollider* sphere = nullptr;
    // The template its pool hands it out for (PoolOf).
    engine::SceneObject* pooledAs = nullptr;

    Bolt(const std::string& name, const ProjectileKeys& keys, ISceneObjectPoolKeeper* keeper) {
        object = engine::SceneObject::Create(name);
        auto* member = object->AddComponent<GOPoolMember>();
        board = object->AddComponent<VariableBlackboard>();
        board->InitializeStandard();
        body = object->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        sphere = object->AddComponent<engine::SphereCollider>();
        sphere->radius = 0.2f;
        sphere->isTrigger = true;
        auto* detector = object->AddComponent<TriggerDetector>();
        auto* list = object->AddComponent<TriggerDetectorList>();
        list->SetTriggerDetector(detector);
        actor = object->AddComponent<SimpleProjectileActor>();
        actor->SetBlackboard(board);
        actor->SetPoolMember(member);
        object->AddComponent<RelationObject>()->SetMainObject(actor);
        board->ReplaceOrCreateAdd(*keys.launcher, Holding(ActorValue{}));
        board->ReplaceOrCreateAdd(*keys.owned, Holding(Colliders({sphere})));
        board->ReplaceOrCreateAdd(*keys.pool, Holding(engine::InterfaceRef<ISceneObjectPoolKeeper>(keeper)));
        actor->rigidbody_ = body;
        actor->triggerDetectorList_ = list;
        actor->anyTriggerDetector_ = detector;
        actor->launcherActorCVK_ = keys.launcher;
        actor->ownedCollidersCVK_ = keys.owned;
        actor->poolKeeperCVK_ = keys.pool;
        actor->operatorBlackboardKey_ = keys.operatorBoard;
        actor->floatOperatorCVK_ = keys.floatOperator;
        actor->maxTimeTraveled_ = 10.0f;
        actor->maxDistanceTraveled_ = 100.0f;
        actor->maxActorHitTraveled_ = 1;
        actor->maxAnyHitTraveled_ = 10;
    }
};

// A template the pool hands out only the given live objects for.
inline engine::SceneObject* PoolOf(ISceneObjectPoolKeeper* keeper, const std::string& name,
                                   const std::vector<engine::SceneObject*>& instances) {
    engine::SceneObject* templ = engine::SceneObject::CreateTemplate(name);
    templ->AddComponent<GOPoolMember>();
    keeper->TryAddPool(nullptr, templ, instances, 0);
    return templ;
}

// One float operator in a registered global blackboard.
struct GlobalOperator {
    engine::SceneObject* object = engine::SceneObject::Create("Operators");
    VariableBlackboard* board = object->AddComponent<VariableBlackboard>();
    FloatVariableOperatorComponent* component = object->AddComponent<FloatVariableOperatorComponent>();

    const BlackboardKey* key = nullptr;

    explicit GlobalOperator(const ProjectileKeys& keys) : key(keys.operatorBoard) {
        board->InitializeStandard();
        component->StartIfNot();
        board->ReplaceOrCreateAdd(*keys.floatOperator, Holding(engine::Ref<FloatVariableOperatorComponent>(component)));
        keys.operatorBoard->SetVariableConfigKeyID("Operators");
        GlobalBlackboardKeeper::Add(keys.operatorBoard, board);
    }
    ~GlobalOperator() { GlobalBlackboardKeeper::Remove(key); }
};

// A pooled actor that can be told it is being destroyed.
class DoomedActor : public PooledActor {
public:
    bool dying = false;
    bool IsBeingDestroyed() const override { return dying; }
    static void Describe(engine::TypeBuilder<DoomedActor>& t) { t.Base<PooledActor>(); }
};

// Tags, and the object events a trigger list asks of what enters it.
inline void Tagged(Fighter& fighter, std::vector<std::string> tags) {
    fighter.object()->AddComponent<SceneObjectEvents>();
    auto* container = fighter.object()->AddComponent<TagContainer>();
    container->tagList() = std::move(tags);
}

} // namespace kestrun::effects_test
