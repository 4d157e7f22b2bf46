#include "framework/foundation/pools/scene_object_pool.h"

#include <algorithm>
#include <string>

#include "engine/core/debug.h"
#include "framework/foundation/extensions/k_scene_object_extension.h"
#include "framework/foundation/pools/scene_object_pool_listeners.h"

namespace kestrun {

namespace {

uint64_t KeyOf(engine::SceneObject* sceneObject) { return engine::Ref<engine::SceneObject>(sceneObject).key(); }

// Listeners are looked up at every step: components may come and go.
// By index, so that a listener adding components does not upset the walk.
template <class Listener, class Call>
void TellListeners(engine::SceneObject* sceneObject, Call call) {
    if (sceneObject == nullptr) return;
    const std::vector<engine::Component*>& components = sceneObject->components();
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* listener = engine::ComponentCast<Listener>(components[i])) call(*listener);
}

void NamePooledClone(engine::SceneObject& clone, int number) {
    static constexpr std::string_view kClone = "(Clone)";
    std::string name = clone.name();
    size_t at = name.find(kClone);
    std::string numbered = " [Pooled_" + std::to_string(number) + "]";
    if (at == std::string::npos) {
        name += numbered;
    } else {
        name.replace(at, kClone.size(), numbered);
    }
    clone.SetName(std::move(name));
}

} // namespace

SceneObjectPoolMembership* SceneObjectPool::MembershipOf(engine::SceneObject* sceneObject) {
    if (sceneObject == nullptr) return nullptr;
    auto found = _objectSides.find(KeyOf(sceneObject));
    if (found != _objectSides.end() && found->second.memberComponent)
        return found->second.member->PoolMembership();
    auto* member = sceneObject->GetComponent<ISceneObjectPoolMember>();
    if (member == nullptr) return nullptr;
    if (found != _objectSides.end()) {
        found->second.memberComponent = dynamic_cast<engine::Component*>(member);
        found->second.member = member;
    }
    return member->PoolMembership();
}

bool SceneObjectPool::IsOnSide(engine::SceneObject* sceneObject, Side side) const {
    if (sceneObject == nullptr) return false;
    auto found = _objectSides.find(KeyOf(sceneObject));
    return found != _objectSides.end() && found->second.side == side;
}
bool SceneObjectPool::IsActiveInPool(engine::SceneObject* sceneObject) const { return IsOnSide(sceneObject, Side::Active); }
bool SceneObjectPool::IsInactiveInPool(engine::SceneObject* sceneObject) const {
    return IsOnSide(sceneObject, Side::Inactive);
}

void SceneObjectPool::Initialize(engine::Transform* poolObjectParent, engine::SceneObject* clonedObject,
                                 const std::vector<engine::SceneObject*>& alreadyInstantiatedObjects,
                                 int initialCloneCount) {
    _activeObjectList.Clear();
    _inactiveObjectList.clear();
    _objectSides.clear();
    _poolObjectParent = poolObjectParent;
    _clonedSceneObject = clonedObject;
    RegisterInstantiatedObjects(alreadyInstantiatedObjects);
    for (int i = 0; i < initialCloneCount; ++i) Clone();
    _usageCalculator.SetInitial();
    _isInitialized = true;
}

void SceneObjectPool::RegisterInstantiatedObjects(const std::vector<engine::SceneObject*>& alreadyInstantiatedObjects) {
    for (engine::SceneObject* object : alreadyInstantiatedObjects) {
        if (object == nullptr || IsInactiveInPool(object)) continue;
        SceneObjectPoolMembership* membership = MembershipOf(object);
        const bool startsActive = membership != nullptr && membership->StartsActive();
        _activeObjectList.Erase(KeyOf(object));
        if (startsActive) _activeObjectList.Insert(KeyOf(object), Handle(object));
        else _inactiveObjectList.emplace_back(object);
        PlaceOn(object, startsActive ? Side::Active : Side::Inactive);
        if (membership != nullptr) membership->CheckoutRegister(this);
        TellListeners<ISceneObjectPoolRegisterListener>(
            object, [&](ISceneObjectPoolRegisterListener& l) { l.OnRegisteredToSceneObjectPool(startsActive); });
    }
}

void SceneObjectPool::Clone() {
    engine::SceneObject* source = _clonedSceneObject.get();
    if (source == nullptr) {
        engine::Debug::LogError("Somethings really fishy, the template of this pool is gone; nothing is cloned");
        return;
    }
    const int number = static_cast<int>(_inactiveObjectList.size() + _activeObjectList.size());
    engine::SceneObject* clone = engine::SceneObject::Instantiate(*source, _poolObjectParent.get());
    SceneObjectPoolMembership* membership = MembershipOf(clone);
    if (membership == nullptr) {
        engine::Debug::LogError("Somethings really fishy, " + clone->name() + " carries no pool member", clone);
    } else {
        membership->CheckoutRegister(this);
    }
    TellListeners<ISceneObjectPoolInstantiateListener>(
        clone, [](ISceneObjectPoolInstantiateListener& l) { l.OnInstantiatedBySceneObjectPool(); });
    const bool active = membership != nullptr && membership->IsActive();
    TellListeners<ISceneObjectPoolRegisterListener>(
        clone, [&](ISceneObjectPoolRegisterListener& l) { l.OnRegisteredToSceneObjectPool(active); });
    NamePooledClone(*clone, number);
    _inactiveObjectList.emplace_back(clone);
    PlaceOn(clone, Side::Inactive);
}

engine::SceneObject* SceneObjectPool::Retrieve() {
    // Destroyed idle entries go for good; a clone fills an emptied side.
    while (true) {
        if (_inactiveObjectList.empty()) Clone();
        if (_inactiveObjectList.empty()) return nullptr; // the template is gone
        const Handle& head = _inactiveObjectList.front();
        if (head.get() != nullptr) break;
        _objectSides.erase(head.key());
        _inactiveObjectList.pop_front();
    }
    engine::SceneObject* taken = _inactiveObjectList.front().get();
    _inactiveObjectList.pop_front();
    _activeObjectList.Insert(KeyOf(taken), Handle(taken));
    PlaceOn(taken, Side::Active);
    if (SceneObjectPoolMembership* membership = MembershipOf(taken)) membership->CheckoutRetrieve();
    TellListeners<ISceneObjectPoolRetrieveListener>(
        taken, [](ISceneObjectPoolRetrieveListener& l) { l.OnRetrievedFromSceneObjectPool(); });
    SampleUsage(1.5f);
    return taken;
}

bool SceneObjectPool::MoveToInactive(engine::SceneObject* sceneObject, bool reportNotActive, bool reparent) {
    if (!IsActiveInPool(sceneObject)) {
        if (reportNotActive)
            engine::Debug::LogError("Somethings really fishy, " + (sceneObject ? sceneObject->name() : std::string()) +
                                        " wasn't considered as active by this pool",
                                    sceneObject);
        return false;
    }
    _activeObjectList.Erase(KeyOf(sceneObject));
    _inactiveObjectList.emplace_back(sceneObject);
    PlaceOn(sceneObject, Side::Inactive);
    if (SceneObjectPoolMembership* membership = MembershipOf(sceneObject)) membership->CheckoutReturn();
    TellListeners<ISceneObjectPoolReturnedListener>(
        sceneObject, [](ISceneObjectPoolReturnedListener& l) { l.OnReturnedToSceneObjectPool(); });
    if (reparent) sceneObject->transform()->SetParent(_poolObjectParent.get(), true);
    return true;
}

void SceneObjectPool::Return(engine::SceneObject* sceneObject) {
    if (MoveToInactive(sceneObject, true, true)) SampleUsage(1.5f);
}

void SceneObjectPool::ReturnForDestroy(engine::SceneObject* sceneObject) {
    if (MoveToInactive(sceneObject, false, false)) SampleUsage(1.5f);
}

void SceneObjectPool::DeleteOldestInactive() {
    Handle head = _inactiveObjectList.front();
    _inactiveObjectList.pop_front();
    _objectSides.erase(head.key());
    engine::SceneObject* object = head.get();
    if (object == nullptr) return;
    if (SceneObjectPoolMembership* membership = MembershipOf(object)) membership->CheckoutUnregister();
    TellListeners<ISceneObjectPoolUnregisterListener>(
        object, [](ISceneObjectPoolUnregisterListener& l) { l.OnUnregisterFromSceneObjectPool(); });
    engine::Object::Destroy(object);
}

void SceneObjectPool::DeleteInactive(int deletedCount) {
    for (int i = 0; i < deletedCount && !_inactiveObjectList.empty(); ++i) DeleteOldestInactive();
}

void SceneObjectPool::DeleteAllInactive() {
    while (!_inactiveObjectList.empty()) DeleteOldestInactive();
}

void SceneObjectPool::EvaluateUsage() { SampleUsage(1.0f); }

void SceneObjectPool::SampleUsage(float idleWeight) {
    _usageCalculator.EvaluateUsage(static_cast<float>(_activeObjectList.size()) -
                                   idleWeight * static_cast<float>(_inactiveObjectList.size()));
}

void SceneObjectPool::Remove() {
    // Taken out first, so that a destroy hook that returns to the pool finds it empty.
    engine::OrderedMap<uint64_t, Handle> active = std::move(_activeObjectList);
    std::deque<Handle> inactive = std::move(_inactiveObjectList);
    _activeObjectList.Clear();
    _inactiveObjectList.clear();
    _objectSides.clear();
    for (const auto& [key, object] : active) KSceneObjectExtension::Destroy(object.get());
    for (const Handle& object : inactive) KSceneObjectExtension::Destroy(object.get());
}

} // namespace kestrun
