/*
 * Prepares the spinning level's pins and people so that they do not collide, and hands out the
 * people as read-only views. Initialize builds PinColliders from SpinningPins and then pairs them
 * with the people in StopTargets_, so both lists must be filled before it runs. RefreshStopTargets
 * rebuilds the people list from the loaded scenes but does not set up collisions itself.
 */
#include "game/rope/mechanisms/spin_map_data.h"

#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/physics.h"

namespace game {

void SpinMapData::Initialize() {
    SingletonBehaviour::Initialize();
    PinColliders.clear();
    // An empty pin still adds a null entry, so PinColliders keeps the same indices as
    // SpinningPins.
    for (const auto& pin : SpinningPins)
        PinColliders.emplace_back(pin ? pin->sceneObject()->GetComponent<engine::Collider>() : nullptr);
    for (const auto& person : StopTargets_) {
        if (!person) continue;
        for (engine::Collider* own : person->sceneObject()->GetComponentsInChildren<engine::Collider>(true))
            for (const auto& pin : PinColliders)
                if (pin) engine::Physics::IgnoreCollision(own, pin.get(), true);
    }
}

void SpinMapData::RefreshStopTargets() {
    // Cleared first, so repeated calls do not list a person twice.
    StopTargets_.clear();
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        if (!scene->isLoaded()) continue;
        for (engine::SceneObject* root : scene->GetRootGameObjects())
            for (HumanSpinLevelStopTarget* person : root->GetComponentsInChildren<HumanSpinLevelStopTarget>(true))
                StopTargets_.emplace_back(person);
    }
}

std::vector<const ISpinPersonView*> SpinMapData::StopTargets() const {
    std::vector<const ISpinPersonView*> people;
    people.reserve(StopTargets_.size());
    // Destroyed people stay in as null, so callers must check each entry.
    for (const auto& person : StopTargets_) people.push_back(person.get());
    return people;
}

void SpinMapData::Describe(engine::TypeBuilder<SpinMapData>& t) {
    t.Base<velmor::SingletonBehaviour<SpinMapData>>()
        .Field<&SpinMapData::SpinningPins>("SpinningPins")
        .Field<&SpinMapData::StopTargets_>("StopTargets")
        .RuntimeField<&SpinMapData::PinColliders>("PinColliders");
}

} // namespace game
