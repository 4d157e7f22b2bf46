/*
 * Builds a room with a floor and, on request, an agent whose parts talk through blackboard
 * variables. A calculator state writes a velocity variable (directly for the light one, through
 * the move mind for the full one), and a mover copies it to the rigidbody, whose new position
 * feeds the next step. MakeAgent has to run before AddLightState or AddFullStates, because both
 * use the body, the seeker and the variables it creates. The states come back wired but not
 * entered, so each test chooses the moment of CheckoutEnter.
 */
#pragma once
// An agent on a floor for the path-finding tests: an actor with its
// blackboard variables, a capsule body, a seeker, and a test mover that
// sets the body's velocity from a velocity variable every physics step.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/loop/application.h"
#include "engine/core/loop/time.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/boxed.h"
#include "engine/navigation/seeker.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/animation/pathfinding/pathfinding_calculator.h"
#include "framework/animation/pathfinding/pathfinding_keys.h"
#include "framework/animation/pathfinding/pathfinding_states.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/foundation/events/local_event_keeper.h"
#include "../animation_test_support.h"

namespace kestrun::pathfinding_test {

using test_support::MakeKey;

// Drives the body at the horizontal part of a velocity variable.
class VelocityMover final : public engine::Component {
public:
    // Holds the variable itself, not a copy of its value, so each physics step reads the latest
    // velocity.
    std::shared_ptr<IVariable<engine::Vector3>> velocity;
    engine::Rigidbody* body = nullptr;
    void FixedUpdate() override {
        // AddComponent creates the mover before its fields are filled, so it does nothing until
        // both are set.
        if (!velocity || body == nullptr) return;
        const engine::Vector3 v = velocity->Value();
        // The body's own vertical speed is kept, so gravity and floor contact still work while x
        // and z are steered.
        body->SetVelocity({v.x, body->velocity().y, v.z});
    }
};

inline engine::BoxCollider* MakeBox(const char* name, engine::Vector3 position, engine::Vector3 size) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->transform()->SetPosition(position);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = size;
    return box;
}

class PathfindingTest : public testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Room"));
        // The centre at -0.5 and the height of 1 put the top of the floor at y = 0, where agents
        // stand. It reaches 15 units from the origin each way in x and z.
        MakeBox("Floor", {0, -0.5f, 0}, {30, 1, 30});
    }

    // An agent standing at `at`, its variables in its blackboard.
    void MakeAgent(engine::Vector3 at) {
        engine::SceneObject* o = engine::SceneObject::Create("Agent");
        o->transform()->SetPosition(at);
        board = o->AddComponent<VariableBlackboard>();
        actor = o->AddComponent<MonoActor>();
        actor->SetBlackboard(board);
        actor->SetLocalEventKeeper(o->AddComponent<LocalEventKeeper<>>());
        body = o->AddComponent<engine::Rigidbody>();
        // Without this, contacts could tip the capsule over, and its rotation would mix into the
        // walking results.
        body->constraints = engine::RigidbodyConstraints::FreezeRotation;
        auto* capsule = o->AddComponent<engine::CapsuleCollider>();
        // A centre at 0.9 and a height of 1.8 span y from 0 to 1.8, so the object's position is at
        // the feet of the agent.
        capsule->center = {0, 0.9f, 0};
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        seeker = o->AddComponent<engine::Seeker>();
        // The blackboard is initialised before any variable is written to it.
        board->InitializeStandard();
        Set(maxSpeedKey, 4.0f);
        Set(moveSpeedKey, 0.4f);
        Set(bodyKey, engine::Ref<engine::Rigidbody>(body));
        Set(moveTransformKey, engine::Ref<engine::Transform>(o->transform()));
        // The target starts at the origin and counts as present, so a light state entered without
        // further setup heads there. Tests set their own target first.
        Set(moveTargetKey, engine::Vector3::Zero());
        Set(hasMoveTargetKey, true);
        Set(desiredVelocityKey, engine::Vector3::Zero());
        Set(desiredDirectionKey, engine::Vector3::Zero());
        Set(calculatedVelocityKey, engine::Vector3::Zero());
        Set(seekerKey, SeekerRef(seeker));
        // The actor begins last, when its blackboard, event keeper and variables are all in place.
        actor->BeginIfNot();
    }

    template <class Key, class T>
    void Set(Key* key, T value) {
        // The box takes the type of the argument, so a float variable needs 10.0f and not 10, and
        // components go in wrapped in their Ref type.
        board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(std::move(value)));
    }
    template <class Key>
    auto Variable(Key* key) {
        // Returns the variable, not its value, so callers can read it, change it or keep it.
        return key->Get(board);
    }

    // A light calculator state steering the agent through the mover.
    PathfindingCalculatorState* AddLightState() {
        engine::SceneObject* o = engine::SceneObject::Create("Steer");
        auto* state = o->AddComponent<PathfindingCalculatorState>();
        state->SetFields(moveSpeedKey, moveTransformKey, moveTargetKey, hasMoveTargetKey, desiredVelocityKey,
                         desiredDirectionKey, seekerKey);
        AddMover(desiredVelocityKey);
        return state;
    }

    // A full calculator and its move mind steering the agent through the mover.
    PathfindingCalculator* AddFullStates(PathfindingMoveMind** mind = nullptr) {
        engine::SceneObject* o = engine::SceneObject::Create("Mind");
        auto* calculator = o->AddComponent<PathfindingCalculator>();
        calculator->SetKeys(maxSpeedKey, nullptr, bodyKey);
        calculator->SetSeeker(seeker);
        calculator->SetDefaultSpeedFactor(1.0f);
        auto* moveMind = o->AddComponent<PathfindingMoveMind>();
        moveMind->SetFields(calculatedVelocityKey, moveSpeedKey, calculator);
        if (mind != nullptr) *mind = moveMind;
        AddMover(calculatedVelocityKey);
        return calculator;
    }

    // The variable is looked up once, here, so MakeAgent must already have created it. Each call
    // adds another mover to the same body, and with two of them the one that runs last in a step
    // decides the velocity.
    void AddMover(Vector3CVK* key) {
        auto* mover = body->sceneObject()->AddComponent<VelocityMover>();
        mover->velocity = Variable(key);
        mover->body = body;
    }

    // At time scale 1 the default frame of 0.1 s holds five physics steps of 0.02 s. A delta of 0
    // runs a frame without advancing time.
    static void Frames(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) engine::Application::Step(delta);
    }

    // The keys exist from construction, but their variables appear only once MakeAgent has written
    // them.
    floatCVK* maxSpeedKey = MakeKey<floatCVK>("maxSpeed");
    floatCVK* moveSpeedKey = MakeKey<floatCVK>("moveSpeed");
    RigidbodyCVK* bodyKey = MakeKey<RigidbodyCVK>("body");
    TransformCVK* moveTransformKey = MakeKey<TransformCVK>("moveTransform");
    Vector3CVK* moveTargetKey = MakeKey<Vector3CVK>("moveTarget");
    boolCVK* hasMoveTargetKey = MakeKey<boolCVK>("hasMoveTarget");
    Vector3CVK* desiredVelocityKey = MakeKey<Vector3CVK>("desiredVelocity");
    Vector3CVK* desiredDirectionKey = MakeKey<Vector3CVK>("desiredDirection");
    Vector3CVK* calculatedVelocityKey = MakeKey<Vector3CVK>("calculatedVelocity");
    SeekerCVK* seekerKey = MakeKey<SeekerCVK>("seeker");

    // Null until MakeAgent runs. The components belong to the "Agent" object, and these pointers
    // do not own them.
    VariableBlackboard* board = nullptr;
    MonoActor* actor = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Seeker* seeker = nullptr;
};

} // namespace kestrun::pathfinding_test
