/*
 * Drives a unit through guarded initialise, begin and stop steps and a destroy step, each calling
 * a virtual hook for subclasses. InitializeIfNot resolves the two pool fields before OnInitialize,
 * so hooks can use the pools. Hooks run before the matching flag changes, and the begin and stop
 * events fire after it. ZidazizUnit uses the hooks to run one state at initialisation and hold
 * another while running.
 */
#include "framework/actors/core/mains/unit.h"

#include <algorithm>
#include <new>

#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/services/static_updater.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

struct UnitPoolFields {
    VariableField<IScriptableObjectPoolCVK> soPool{true};
    VariableField<ISceneObjectPoolKeeperCVK> goPool{true};
};

Unit::Unit() {
    // The storage size is fixed in the header, where this type is only declared, so growth past
    // 256 bytes or an alignment stricter than 8 stops the build here.
    static_assert(sizeof(UnitPoolFields) <= kPoolFieldsBytes && alignof(UnitPoolFields) <= 8,
                  "grow the unit's pool field storage");
    new (pools_) UnitPoolFields();
}
// An object made with placement new is not destroyed automatically, so its destructor is called by
// hand.
Unit::~Unit() { Pools().~UnitPoolFields(); }

UnitPoolFields& Unit::Pools() const {
    // launder is needed to reach an object created in byte storage; the const_cast lets const
    // getters such as SOPool use the mutable fields.
    return *std::launder(reinterpret_cast<UnitPoolFields*>(const_cast<std::byte*>(pools_)));
}

IScriptableObjectPool* Unit::SOPool() const { return Pools().soPool.Value().get(); }
ISceneObjectPoolKeeper* Unit::GOPool() const { return Pools().goPool.Value().get(); }

void Unit::SetPoolFields(IScriptableObjectPoolCVK* soPool, ISceneObjectPoolKeeperCVK* goPool, BlackboardKey* blackboard) {
    Pools().soPool.Key = soPool;
    Pools().soPool.BlackboardKey = blackboard;
    Pools().goPool.Key = goPool;
    Pools().goPool.BlackboardKey = blackboard;
}
GOPoolMember* Unit::PoolMember() const { return poolMember_.get(); }
void Unit::SetPoolMember(GOPoolMember* member) { poolMember_ = member; }

void Unit::InitializeIfNot() {
    if (isInitialized_) return;
    // Copied into the set once: later edits to tagSetup() do not reach Tags(), and repeated tags
    // collapse into one.
    for (const std::string& tag : tagSetup_) tags_.Insert(tag);
    Pools().soPool.GetGlobal(this);
    Pools().goPool.GetGlobal(this);
    OnInitialize();
    isInitialized_ = true;
}

void Unit::BeginIfNot() {
    if (isRunning_) return;
    OnBegin();
    isRunning_ = true;
    onMainBegin.Invoke(this);
}

void Unit::StopIfNot() {
    if (!isRunning_) return;
    OnStop();
    isRunning_ = false;
    onMainStop.Invoke(this);
}

void Unit::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    // Raised before the stop, so OnStop and onMainStop listeners already run with it set. A unit
    // that is not running skips those two but still gets OnUnitDestroy and onDestroyMain.
    isBeingDestroyed_ = true;
    StopIfNot();
    OnUnitDestroy();
    onDestroyMain.Invoke(this);
}

void Unit::RemoveEffect(IEffectState* effect) {
    auto it = std::find(effects_.rbegin(), effects_.rend(), effect);
    // A reverse iterator's base() points one element past its own, hence the step with next first.
    // With x, y, x and effect x, the match is index 2, next(it).base() is also index 2, and x, y
    // remain.
    if (it != effects_.rend()) effects_.erase(std::next(it).base());
}

void Unit::SubscribeOnUpdate(Action<> action) { frameEvents_.Subscribe(FramePhase::Update, std::move(action)); }
void Unit::UnsubscribeOnUpdate(const Action<>& action) { frameEvents_.Unsubscribe(FramePhase::Update, action); }
void Unit::SubscribeOnFixedUpdate(Action<> action) {
    frameEvents_.Subscribe(FramePhase::FixedUpdate, std::move(action));
}
void Unit::UnsubscribeOnFixedUpdate(const Action<>& action) {
    frameEvents_.Unsubscribe(FramePhase::FixedUpdate, action);
}
void Unit::SubscribeOnLateUpdate(Action<> action) { frameEvents_.Subscribe(FramePhase::LateUpdate, std::move(action)); }
void Unit::UnsubscribeOnLateUpdate(const Action<>& action) { frameEvents_.Unsubscribe(FramePhase::LateUpdate, action); }

void Unit::Describe(engine::TypeBuilder<Unit>& t) {
    using engine::FieldAccess;
    t.Base<MainBehaviour>()
        .Field<&Unit::tagSetup_>("_tagSetup", FieldAccess::Private)
        .Field<&Unit::poolMember_>("_poolMember", FieldAccess::Private);
    // The pool fields are nested, so each offset is the start of pools_ in the unit plus the
    // field's place inside UnitPoolFields.
    const size_t pools = engine::detail::MemberOffset(&Unit::pools_);
    t.FieldAt<VariableField<IScriptableObjectPoolCVK>>(
        "_soPool", pools + engine::detail::MemberOffset(&UnitPoolFields::soPool), FieldAccess::Private);
    t.FieldAt<VariableField<ISceneObjectPoolKeeperCVK>>(
        "_goPool", pools + engine::detail::MemberOffset(&UnitPoolFields::goPool), FieldAccess::Private);
    t.Field<&Unit::mainTransform_>("_mainTransform", FieldAccess::Private);
}

// --- ZidazizUnit

void ZidazizUnit::SetInitializeState(MonoStateComponent* state) { initializeState_ = state; }
void ZidazizUnit::SetRunningState(MonoStateComponent* state) { runningState_ = state; }

void ZidazizUnit::OnInitialize() {
    Unit::OnInitialize();
    MonoStateComponent* state = initializeState_.get();
    if (state == nullptr) return;
    // The state is initialised before it is run; SOPool() can be used because GetGlobal has
    // already been called.
    TryInitializeIfInitializedSubState(state, SOPool());
    state->CheckoutInstant(this);
}

void ZidazizUnit::OnBegin() {
    Unit::OnBegin();
    MonoStateComponent* state = runningState_.get();
    if (state == nullptr) {
        // Only logged: BeginIfNot still marks the unit running and fires onMainBegin.
        engine::Debug::LogError("Running state is missing: " + name(), this);
        return;
    }
    TryInitializeIfInitializedSubState(state, SOPool());
    state->CheckoutEnter(this);
}

void ZidazizUnit::OnStop() {
    Unit::OnStop();
    if (MonoStateComponent* state = runningState_.get()) state->CheckoutExit();
}

void ZidazizUnit::Describe(engine::TypeBuilder<ZidazizUnit>& t) {
    t.Base<Unit>()
        .Field<&ZidazizUnit::initializeState_>("_initializeState", engine::FieldAccess::Private)
        .Field<&ZidazizUnit::runningState_>("_runningState", engine::FieldAccess::Private);
}

} // namespace kestrun
