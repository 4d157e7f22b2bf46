/*
 * Drives an animator controller through a runtime object that is built on first use and rebuilt
 * when the controller pointer changes. Parameter calls and Play go through EnsureBound and write
 * into that runtime; Advance then steps it, moves the root and queues the IK passes, which
 * RunPendingIK carries out later. While either of these runs, stepping_ keeps the current runtime
 * in place, so receivers may swap the controller from inside a callback. IK goals can be written
 * only while inIKPass_ is up.
 */
#include "engine/animation/animator.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_handlers.h"
#include "engine/animation/animator_runtime.h"
#include "engine/animation/ik_pass.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"

namespace engine {

namespace {

const char* KindName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float: return "Float";
    case AnimatorParameterType::Int: return "Int";
    case AnimatorParameterType::Bool: return "Bool";
    case AnimatorParameterType::Trigger: return "Trigger";
    }
    return "?";
}

// Searches depth first and tests the starting transform itself before its children. When names
// repeat, the first match in that order wins, even if another one lies closer to the root.
Transform* FindByName(Transform& at, const std::string& name) {
    if (at.sceneObject()->name() == name) return &at;
    for (int i = 0; i < at.childCount(); ++i)
        if (Transform* found = FindByName(*at.GetChild(i), name)) return found;
    return nullptr;
}

} // namespace

// Compares hashes, not text, because the info carries only the hash of the state's name.
bool AnimatorStateInfo::IsName(std::string_view name) const { return Animator::StringToHash(name) == nameHash; }

// Defined here and not in the header because the header only forward-declares AnimatorRuntime, and
// the unique_ptr holding it needs the complete type to destroy it.
Animator::Animator() = default;
Animator::~Animator() = default;

// The cast to unsigned char keeps bytes above 127 from being sign-extended into the hash, and the
// multiplication wraps at 32 bits by design. The result is often negative: "a" hashes to
// 3826002220, returned as -468965076. Callers must not treat a negative id as invalid.
int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

AnimatorController* Animator::runtimeAnimatorController() const { return controller_.get(); }
// Only stores the pointer; EnsureBound notices the difference on the next use. Setting the
// controller that is already bound keeps the runtime and its parameter values.
void Animator::SetController(AnimatorController* controller) { controller_ = controller; }

void Animator::SetAvatar(Avatar* avatar) {
    avatar_ = avatar;
    if (run_ != nullptr) run_->bonesCached = false;
}

// Const because getters may be the first to need the runtime; run_ is mutable for that. The old
// runtime is destroyed before the new one is bound, so parameter values set on it do not carry
// over. During a step that would free the object being stepped, which is why the stepping_ check
// comes before the reset.
bool Animator::EnsureBound() const {
    const AnimatorController* controller = controller_.get();
    if (run_ != nullptr && run_->boundTo == controller && controller != nullptr) return true;
    if (stepping_) return run_ != nullptr; // a new controller takes over at the next update
    run_.reset();
    if (controller == nullptr) return false;
    run_ = AnimatorRuntime::Bind(*controller, *this);
    return true;
}

// Parameters ---------------------------------------------------------------

AnimatorParameterValue* Animator::Parameter(int id, AnimatorParameterType type, bool triggerOrBool) const {
    if (!EnsureBound()) {
        Debug::LogWarning("Animator has no controller", this);
        return nullptr;
    }
    AnimatorParameterValue* p = run_->FindParameter(id);
    if (p == nullptr) {
        Debug::LogWarning("Animator parameter with hash " + std::to_string(id) + " does not exist", this);
        return nullptr;
    }
    // Only GetBool passes triggerOrBool, so a trigger can be read as a bool but SetBool on it is
    // refused with a warning.
    bool fits = p->type == type ||
                (triggerOrBool && (p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger));
    if (!fits) {
        Debug::LogWarning("Animator parameter '" + p->name + "' is a " + KindName(p->type) + ", not a " +
                              KindName(type),
                          this);
        return nullptr;
    }
    return p;
}

void Animator::SetFloat(int id, float value) {
    if (auto* p = Parameter(id, AnimatorParameterType::Float, false)) p->floatValue = value;
}
float Animator::GetFloat(int id) const {
    auto* p = Parameter(id, AnimatorParameterType::Float, false);
    return p != nullptr ? p->floatValue : 0.0f;
}
void Animator::SetInteger(int id, int value) {
    if (auto* p = Parameter(id, AnimatorParameterType::Int, false)) p->intValue = value;
}
int Animator::GetInteger(int id) const {
    auto* p = Parameter(id, AnimatorParameterType::Int, false);
    return p != nullptr ? p->intValue : 0;
}
void Animator::SetBool(int id, bool value) {
    if (auto* p = Parameter(id, AnimatorParameterType::Bool, false)) p->boolValue = value;
}
bool Animator::GetBool(int id) const {
    auto* p = Parameter(id, AnimatorParameterType::Bool, true);
    return p != nullptr && p->boolValue;
}
void Animator::SetTrigger(int id) {
    if (auto* p = Parameter(id, AnimatorParameterType::Trigger, false)) p->boolValue = true;
}
void Animator::ResetTrigger(int id) {
    if (auto* p = Parameter(id, AnimatorParameterType::Trigger, false)) p->boolValue = false;
}
// By name: the same, with the name in the warning of an unknown parameter.
int Animator::Known(std::string_view name) const {
    int id = StringToHash(name);
    // Without a controller the hash is returned as it is, so that the call by id that follows logs
    // the missing controller. The 0 returned for an unknown name tells callers to stop, which
    // avoids a second warning from Parameter.
    if (EnsureBound() && run_->FindParameter(id) == nullptr) {
        Debug::LogWarning("Animator parameter '" + std::string(name) + "' does not exist", this);
        return 0;
    }
    return id;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int id = Known(name)) SetFloat(id, value);
}
float Animator::GetFloat(std::string_view name) const {
    int id = Known(name);
    return id != 0 ? GetFloat(id) : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int id = Known(name)) SetInteger(id, value);
}
int Animator::GetInteger(std::string_view name) const {
    int id = Known(name);
    return id != 0 ? GetInteger(id) : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int id = Known(name)) SetBool(id, value);
}
bool Animator::GetBool(std::string_view name) const {
    int id = Known(name);
    return id != 0 && GetBool(id);
}
void Animator::SetTrigger(std::string_view name) {
    if (int id = Known(name)) SetTrigger(id);
}
void Animator::ResetTrigger(std::string_view name) {
    if (int id = Known(name)) ResetTrigger(id);
}

int Animator::parameterCount() const { return EnsureBound() ? static_cast<int>(run_->parameters.size()) : 0; }

// States -------------------------------------------------------------------

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (layer < 0) layer = 0;
    if (!EnsureBound() || layer >= static_cast<int>(run_->layers.size())) {
        Debug::LogWarning("Animator.Play: no layer " + std::to_string(layer), this);
        return;
    }
    AnimatorLayerRun& run = run_->layers[layer];
    int state = run.Find(stateNameHash);
    if (state < 0) {
        Debug::LogWarning("Animator.Play: no state " + std::to_string(stateNameHash) + " on layer " +
                              std::to_string(layer),
                          this);
        return;
    }
    // Nothing is entered here. The request waits for the layer's next step, and a second Play
    // before then overwrites the first: Play("Run") followed by Play("Idle") leaves only Idle
    // pending.
    run.pending = state;
    run.pendingTime = normalizedTime;
}

int Animator::layerCount() const { return EnsureBound() ? static_cast<int>(run_->layers.size()) : 0; }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!EnsureBound() || layer < 0 || layer >= static_cast<int>(run_->layers.size())) return info;
    const AnimatorLayerRun& run = run_->layers[layer];
    // A negative index means the layer has not entered a state yet, as between binding and the
    // first step.
    if (run.current < 0) return info;
    const AnimatorStateRun& state = run.states[run.current];
    info.nameHash = state.hash;
    info.length = state.length;
    info.normalizedTime = run.normalized;
    info.speed = state.speed;
    info.speedMultiplier = speed;
    return info;
}

bool Animator::IsInTransition(int layer) const {
    return EnsureBound() && layer >= 0 && layer < static_cast<int>(run_->layers.size()) &&
           run_->layers[layer].next >= 0;
}

// Bones --------------------------------------------------------------------

bool Animator::isHuman() const { return avatar_.get() != nullptr && avatar_->isHuman; }

Transform* Animator::GetBoneTransform(HumanBone bone) const {
    const Avatar* map = avatar_.get();
    if (map == nullptr || !map->isHuman) {
        if (!reportedNoBoneMap_) {
            reportedNoBoneMap_ = true;
            Debug::LogWarning("Animator on " + name() + " has no bone map; bone transforms are null", this);
        }
        return nullptr;
    }
    if (transform() == nullptr) return nullptr;
    // The first entry for the bone decides: if no transform has its name the result is null, and
    // later entries are not tried. The hierarchy is walked again on each call, so keep the result
    // where it is needed often.
    for (const HumanBoneEntry& entry : map->bones)
        if (entry.bone == bone) return FindByName(*transform(), entry.boneName);
    return nullptr;
}

void Animator::Rebind() {
    if (EnsureBound()) run_->Restart();
}

// Root motion and IK --------------------------------------------------------

void Animator::SetRootMotion(const Vector3& velocity, const Vector3& angularVelocity) {
    velocity_ = velocity;
    angularVelocity_ = angularVelocity;
}

// A negative value becomes a very large size_t in the cast, so one test catches both ends. Goals
// outside 0 to 3 share slot 0 and cannot index past the array.
size_t Animator::Slot(IKGoal goal) {
    auto slot = static_cast<size_t>(goal);
    return slot < 4 ? slot : 0;
}

bool Animator::MayWriteIK() const {
    if (inIKPass_) return true;
    Debug::LogWarning("Animator IK goals are set only during the IK pass (OnAnimatorIK)", this);
    return false;
}

void Animator::SetIKPosition(IKGoal goal, const Vector3& position) {
    if (MayWriteIK()) ik_[Slot(goal)].position = position;
}
void Animator::SetIKPositionWeight(IKGoal goal, float weight) {
    if (MayWriteIK()) ik_[Slot(goal)].positionWeight = weight < 0.0f ? 0.0f : (weight > 1.0f ? 1.0f : weight);
}
void Animator::SetIKRotation(IKGoal goal, const Quaternion& rotation) {
    if (MayWriteIK()) ik_[Slot(goal)].rotation = rotation;
}
void Animator::SetIKRotationWeight(IKGoal goal, float weight) {
    if (MayWriteIK()) ik_[Slot(goal)].rotationWeight = weight < 0.0f ? 0.0f : (weight > 1.0f ? 1.0f : weight);
}

// Tells every active receiver on the object, by index: a receiver may add
// components while told. True when there was one.
template <class Handler, class Call>
static bool TellReceivers(SceneObject& object, const Animator& animator, Call call) {
    bool told = false;
    // The size and the list are read again on each turn because a receiver may add components,
    // which could invalidate an iterator.
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component* component = object.components()[i];
        auto* receiver = dynamic_cast<Handler*>(component);
        if (receiver == nullptr || !component->isActiveAndEnabled()) continue;
        // Set before the call, so a receiver that throws still counts as told. Its exception is
        // logged and the remaining receivers are still called.
        told = true;
        try {
            call(*receiver);
        } catch (const std::exception& error) {
            Debug::LogException(error, &animator);
        }
    }
    return told;
}

// The deltas are stored before the receivers are told, so OnAnimatorMove can read them. The delta
// passed in already includes the animator speed: a velocity of 2 along x over a step of 0.5 gives
// a movement of 1. One active receiver is enough to take over the movement, and applyRootMotion
// then has no effect.
void Animator::MoveRoot(float deltaTime) {
    deltaPosition_ = velocity_ * deltaTime;
    deltaRotation_ = Quaternion::Euler(angularVelocity_ * deltaTime);
    bool handled = TellReceivers<IAnimatorMoveHandler>(*sceneObject(), *this,
                                                       [](IAnimatorMoveHandler& r) { r.OnAnimatorMove(); });
    if (!handled && applyRootMotion) {
        transform()->SetPosition(transform()->position() + deltaPosition_);
        transform()->SetRotation(deltaRotation_ * transform()->rotation());
    }
}

void Animator::RunIKPasses() {
    for (size_t layer = 0; layer < run_->layers.size(); ++layer) {
        if (!run_->layers[layer].ikPass) continue;
        // Raised only while this layer's receivers are told, since MayWriteIK accepts goals on
        // this flag alone.
        inIKPass_ = true;
        int index = static_cast<int>(layer);
        TellReceivers<IAnimatorIKHandler>(*sceneObject(), *this, [index](IAnimatorIKHandler& r) { r.OnAnimatorIK(index); });
        inIKPass_ = false;
    }
}

// The frame ----------------------------------------------------------------

void Animator::Advance(float deltaTime) {
    if (!EnsureBound()) return;
    // Both the states and the root use this scaled step: a delta of 0.02 at speed 0.5 advances
    // them by 0.01. At speed 0 the step still runs with a delta of 0, and receivers are still
    // told.
    float step = deltaTime * speed;
    // Receivers may swap the controller: the runtime stays until the next frame.
    stepping_ = true;
    run_->Step(*this, step);
    MoveRoot(step);
    stepping_ = false;
    // The IK passes wait for the loop's IK stage, after every Update.
    if (!ikPending_) {
        ikPending_ = true;
        IKPass::QueueAnimator(*this);
    }
}

void Animator::RunPendingIK() {
    if (!ikPending_) return;
    // Cleared before the early return below; otherwise a request dropped while disabled would
    // leave the flag up and keep later steps from queueing.
    ikPending_ = false;
    // Disabled since its step: no passes, as the step would have had none.
    if (run_ == nullptr || !isActiveAndEnabled()) return;
    // The runtime of this frame's step: a controller swapped since takes over next frame.
    stepping_ = true;
    RunIKPasses();
    stepping_ = false;
}

void Animator::Update() { Advance(Time::deltaTime()); }

void Animator::OnEnable() {
    // On the first enable there may be no runtime yet; it is then bound on first use, with nothing
    // to restart.
    if (run_ != nullptr) run_->Restart();
}

// The controller is written straight into its member, which works without SetController because
// EnsureBound compares the pointer on each use.
void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Base<Component>()
        .Field<&Animator::speed>("speed")
        .Field<&Animator::applyRootMotion>("applyRootMotion")
        .Field<&Animator::cullingMode>("cullingMode")
        .Field<&Animator::controller_>("controller")
        .Field<&Animator::avatar_>("avatar");
}

} // namespace engine
