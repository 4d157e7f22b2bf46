/*
 * Runs a walking person from the first step to being cut apart. Awake connects the trigger and
 * collision reporters, Move starts the Walk routine, and a collision leads through Die to
 * CutLater, which asks the SlicableRagdoll for the cut and passes the result to OnSliced. Walk
 * polls isDead_ and _isGameEnded on each physics step, so death and either outcome stop it by
 * setting a flag rather than by cancelling the routine. OnReset does cancel it, then restores the
 * animated body and the start position.
 */
#include "game/rope/mechanisms/human_spin_level_stop_target.h"

#include "engine/animation/animator.h"
#include "engine/core/loop/random.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/collider.h"
#include "game/rope/mechanisms/slicable_ragdoll.h"
#include "game/rope/mechanisms/spiner.h"
#include "studio/extensions/scene_behaviour_extensions.h"

namespace game {

namespace {
constexpr float kFade = 0.25f;
constexpr float kHighestCutAboveContact = 0.3f;
} // namespace

void HumanSpinLevelStopTarget::Awake() {
    StopTarget::Awake();
    if (velmor::TriggerController* trigger = _triggerController.get())
        trigger->AssignListener(this, &HumanSpinLevelStopTarget::OnTriggerEntered);
    if (velmor::CollisionController* collision = _collisionController.get())
        collision->AssignListener(this, &HumanSpinLevelStopTarget::OnCollided);
    FaceGoal();
    // Only the position is stored for OnReset; the facing needs no copy because FaceGoal works it
    // out again while walking.
    _startPos = transform()->position();
}

void HumanSpinLevelStopTarget::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (velmor::TriggerController* trigger = _triggerController.get())
        trigger->RemoveListener(this, &HumanSpinLevelStopTarget::OnTriggerEntered);
    if (velmor::CollisionController* collision = _collisionController.get())
        collision->RemoveListener(this, &HumanSpinLevelStopTarget::OnCollided);
}

void HumanSpinLevelStopTarget::FaceGoal() {
    const engine::Transform* goal = _movementPosition.get();
    if (goal == nullptr) return;
    engine::Vector3 facing = goal->position() - transform()->position();
    // Dropping the height difference keeps the person upright: it turns about the vertical axis
    // only, even toward a goal above or below it.
    facing.y = 0.0f;
    facing = engine::Vector3::Normalize(facing);
    // A goal straight above, below or at the same spot leaves no horizontal direction to look
    // along, so the old rotation stays.
    if (facing != engine::Vector3::Zero()) transform()->SetRotation(engine::Quaternion::LookRotation(facing));
}

void HumanSpinLevelStopTarget::Move() {
    velmor::SceneBehaviourExtensions::StartCleanRoutine(*this, Walk(), movementRoutine_);
}

engine::Routine HumanSpinLevelStopTarget::Walk() {
    _basicMotions.Play(BasicAnimType::SimulationStarted, kFade, _walkingPlaySpeed);
    while (engine::Rigidbody* body = rigidbody.get()) {
        if (isDead_ || _isGameEnded) {
            // The raised drag lets a body that is no longer pushed slow down instead of gliding
            // on.
            body->drag = 2.0f;
            body->angularDrag = 2.0f;
            co_return;
        }
        const engine::Transform* goal = _movementPosition.get();
        // The check for a positive _speed guards the division, and a person with _speed 0 is never
        // pushed. At _speed 0.6, a velocity of 0.3 gives 0.5 and is pushed, while 0.6 gives 1 and
        // is not.
        if (goal != nullptr && _speed > 0.0f && body->velocity().Magnitude() / _speed < 1.0f)
            body->AddForce(engine::Vector3::Normalize(goal->position() - transform()->position()) * force_,
                           engine::ForceMode::Acceleration);
        FaceGoal();
        co_await engine::WaitForFixedUpdate{};
    }
}

void HumanSpinLevelStopTarget::OnTriggerEntered(engine::Collider* other) {
    // The Spiner is sought on the rigidbody's object rather than the collider's, so a collider on
    // a child of the spinning body counts too. Colliders without a body are ignored.
    const engine::Rigidbody* body = other == nullptr ? nullptr : other->attachedRigidbody();
    if (body == nullptr || body->sceneObject()->GetComponent<Spiner>() == nullptr) return;
    if (velmor::GameEvent* reached = _targetReachedEvent.get()) reached->Raise();
}

// Dying twice would switch the ragdoll again and start a second cut.
void HumanSpinLevelStopTarget::OnCollided(engine::Collision collision) {
    if (!isDead_) Die(collision.GetContact(0).point);
}

void HumanSpinLevelStopTarget::Die(engine::Vector3 point) {
    engine::Rigidbody* body = rigidbody.get();
    // Read before the body turns kinematic below, since a kinematic body no longer carries this
    // motion. With the default multiplier, (2, 0, 0) reaches the ragdoll as (3, 0, 0).
    const engine::Vector3 velocity = body == nullptr ? engine::Vector3::Zero() : body->velocity();
    if (velmor::RagdollController* ragdoll = _ragdollController.get())
        ragdoll->ConvertToRagdoll(velocity * _ragdollVelocityMultiplier);
    if (engine::AnimationPlayer* player = _basicMotions.KinoraComponent()) {
        // The animator and the player are both switched off so that no animation keeps posing the
        // bones the ragdoll now moves.
        if (auto* animator = player->sceneObject()->GetComponent<engine::Animator>()) animator->SetEnabled(false);
        player->SetEnabled(false);
    }
    // Walk sees this on its next physics step and ends; OnCollided sees it and ignores later hits.
    isDead_ = true;
    if (body != nullptr) body->isKinematic = true;
    if (auto* collider = sceneObject()->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    StartRoutine(CutLater(point));
}

engine::Routine HumanSpinLevelStopTarget::CutLater(engine::Vector3 point) {
    co_await engine::WaitFrames{2};
    // Looked up again after the wait, as the player may have gone in the meantime. Without a
    // player or a SlicableRagdoll on its object, the person stays an uncut ragdoll.
    engine::AnimationPlayer* player = _basicMotions.KinoraComponent();
    SlicableRagdoll* slicable = player == nullptr ? nullptr : player->sceneObject()->GetComponent<SlicableRagdoll>();
    if (slicable == nullptr) co_return;
    // A contact at height 1.0 is cut somewhere from 1.0 to 1.3. The plane's normal points up, so
    // the cut is horizontal.
    point.y += engine::Random::Range(0.0f, kHighestCutAboveContact);
    if (velmor::RagdollController* ragdoll = _ragdollController.get()) ragdoll->SetSetKinematicOnStart(false);
    // Destroys only the player component; its object holds the SlicableRagdoll used on the next
    // line and has to remain.
    engine::Object::Destroy(player);
    slicable->Slice(engine::Plane(engine::Vector3::Up(), point), 0,
                    [self = engine::Ref<HumanSpinLevelStopTarget>(this)](const SliceResult& result) {
                        if (HumanSpinLevelStopTarget* alive = self.get()) alive->OnSliced(result);
                    });
}

bool HumanSpinLevelStopTarget::CheckStopped() {
    const engine::Rigidbody* body = rigidbody.get();
    // The limit applies to the squared speed, so it is about 0.32 in speed: 0.3 gives 0.09 and
    // counts as stopped, 0.4 gives 0.16 and does not. A missing body never counts as stopped.
    return body != nullptr && body->velocity().SqrMagnitude() <= 0.1f;
}

void HumanSpinLevelStopTarget::OnLevelSucceed(engine::Boxed payload) {
    (void)payload;
    _isGameEnded = true;
}

void HumanSpinLevelStopTarget::OnLevelFailed(engine::Boxed payload) {
    (void)payload;
    _isGameEnded = true;
    // A dead person's player is disabled or destroyed, so only the living react to the loss.
    if (!isDead_) _basicMotions.Play(BasicAnimType::LevelFailed, kFade);
}

float HumanSpinLevelStopTarget::GetKineticEnergy() {
    const engine::Rigidbody* body = rigidbody.get();
    return body == nullptr ? 0.0f : body->mass * _speed * _speed;
}

void HumanSpinLevelStopTarget::OnReset(engine::Boxed payload) {
    StopTarget::OnReset(payload);
    // The body is held and the walk cancelled before anything is moved back, so no push or fall
    // acts on the restored person.
    if (engine::Rigidbody* body = rigidbody.get()) body->isKinematic = true;
    velmor::SceneBehaviourExtensions::StopIfNotNull(*this, movementRoutine_);
    if (velmor::RagdollController* ragdoll = _ragdollController.get()) {
        // The ragdoll returns to normal before the animator and player are enabled, and the idle
        // motion comes last because it needs both running. Without a ragdoll controller the
        // animation is left as it is.
        ragdoll->ConvertToNormal(engine::Vector3::Zero());
        if (engine::AnimationPlayer* player = _basicMotions.KinoraComponent()) {
            if (auto* animator = player->sceneObject()->GetComponent<engine::Animator>()) animator->SetEnabled(true);
            player->SetEnabled(true);
        }
        _basicMotions.Play(BasicAnimType::DefaultIdle, kFade);
    }
    transform()->SetPosition(_startPos);
}

// force_ and isDead_ are registered as "_force" and "_isDead", so their described names differ
// from the member names; a rename has to keep the two apart.
void HumanSpinLevelStopTarget::Describe(engine::TypeBuilder<HumanSpinLevelStopTarget>& t) {
    t.Base<StopTarget>()
        .Field<&HumanSpinLevelStopTarget::_triggerController>("_triggerController")
        .Field<&HumanSpinLevelStopTarget::_collisionController>("_collisionController")
        .Field<&HumanSpinLevelStopTarget::_movementPosition>("_movementPosition")
        .Field<&HumanSpinLevelStopTarget::force_>("_force")
        .Field<&HumanSpinLevelStopTarget::_speed>("_speed")
        .Field<&HumanSpinLevelStopTarget::_ragdollVelocityMultiplier>("_ragdollVelocityMultiplier")
        .Field<&HumanSpinLevelStopTarget::_ragdollController>("_ragdollController")
        .Field<&HumanSpinLevelStopTarget::_basicMotions>("_basicMotions")
        .Field<&HumanSpinLevelStopTarget::_targetReachedEvent>("_targetReachedEvent")
        .Field<&HumanSpinLevelStopTarget::_walkingPlaySpeed>("_walkingPlaySpeed")
        .RuntimeField<&HumanSpinLevelStopTarget::isDead_>("_isDead")
        .RuntimeField<&HumanSpinLevelStopTarget::_isGameEnded>("_isGameEnded")
        .RuntimeField<&HumanSpinLevelStopTarget::_startPos>("_startPos");
}

} // namespace game
