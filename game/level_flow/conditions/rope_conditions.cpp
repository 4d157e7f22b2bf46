/*
 * Implements the conditions on stop targets, the rope and the spinning level's persons.
 * FindActiveImplementers searches the loaded scenes for components behind an interface;
 * EC_StopTarget uses it once at start to fill its list, EC_SpinTarget anew at each check.
 * EC_StopTarget also keeps a flag per target in seenStopped_, matched to stopTargets by index, so
 * a short stop between two checks of the others is remembered.
 */
#include "game/level_flow/conditions/rope_conditions.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"

namespace game {

// Results come in scene order, then root order, and callers that take the first one depend on it.
template <class T>
std::vector<T*> FindActiveImplementers() {
    std::vector<T*> found;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        if (!scene->isLoaded()) continue;
        for (engine::SceneObject* root : scene->GetRootGameObjects()) {
            std::vector<T*> inRoot;
            root->GetComponentsInChildren(inRoot, false);
            for (T* each : inRoot) {
                // The interface does not derive from Component, so the enabled state needs a cross
                // cast. An implementer that is no component has no such state and is kept.
                auto* component = dynamic_cast<engine::Component*>(each);
                if (component == nullptr || component->enabled()) found.push_back(each);
            }
        }
    }
    return found;
}

// The template body lives in this source file, so other sources can link against just the types
// instantiated here; a new interface needs its own line.
template std::vector<IStopTargetView*> FindActiveImplementers<IStopTargetView>();
template std::vector<ISpinMapView*> FindActiveImplementers<ISpinMapView>();

// --- EC_StopTarget

void EC_StopTarget::Start() {
    EndingCondition::Start();
    // Flags belong to list positions, so they are dropped before the list is rebuilt.
    seenStopped_.clear();
    if (!AutoGetAll) return;
    // With AutoGetAll set, the search result replaces whatever list was stored.
    stopTargets.clear();
    for (IStopTargetView* target : FindActiveImplementers<IStopTargetView>()) stopTargets.emplace_back(target);
}

// Every hazard is asked at every check, so each one's latch stays current.
bool EC_StopTarget::CheckEnded() {
    // The single target is asked directly and has no latch: it must be stopped at the moment of
    // the check. An unset target keeps the condition open.
    if (!AutoGetAll) return StopTarget && StopTarget->IsStopped();
    // Keeps the flags already set and starts added positions at false, so indexing below stays in
    // range if the list has grown.
    seenStopped_.resize(stopTargets.size(), false);
    bool all = true;
    for (size_t i = 0; i < stopTargets.size(); ++i)
        if (!CountsAsStopped(i)) all = false;
    // With no targets the loop finds no objection and the condition ends at once.
    return all;
}

// A person who gives up is stopped for one check and then no longer runs;
// a car that halts for a moment and rolls on is running and moving again.
bool EC_StopTarget::CountsAsStopped(size_t index) {
    IStopTargetView* target = stopTargets[index].get();
    // A target that is gone no longer holds up the others.
    if (target == nullptr) return true;
    // Stopped, then neither stopped nor running, leaves the flag true; stopped, then running, sets
    // it back to false. The last state seen in either direction decides.
    if (target->IsStopped()) {
        seenStopped_[index] = true;
    } else if (target->IsRunning()) {
        seenStopped_[index] = false;
    }
    return seenStopped_[index];
}

void EC_StopTarget::Describe(engine::TypeBuilder<EC_StopTarget>& t) {
    t.Base<EndingCondition>()
        .Field<&EC_StopTarget::StopTarget>("StopTarget")
        .Field<&EC_StopTarget::AutoGetAll>("AutoGetAll")
        .Field<&EC_StopTarget::stopTargets>("stopTargets");
}

// --- EC_HitTarget

void EC_HitTarget::Describe(engine::TypeBuilder<EC_HitTarget>& t) {
    t.Base<EndingCondition>().Field<&EC_HitTarget::HitTargets>("HitTargets");
}

// --- EC_RopeStatus

void EC_RopeStatus::Start() {
    EndingCondition::Start();
    // The connection controller is looked up on the object of the assigned RopeController, once at
    // start, so a later change of RopeController does not update it.
    game::RopeController* controller = RopeController.get();
    if (controller != nullptr)
        connectionController = controller->sceneObject()->GetComponent<RopeConnectionController>();
    if (!connectionController)
        engine::Debug::LogError(name() + ": RopeController has no rope connection controller on its object; the "
                                         "condition never ends.",
                                this);
}

void EC_RopeStatus::Describe(engine::TypeBuilder<EC_RopeStatus>& t) {
    t.Base<EndingCondition>()
        .Field<&EC_RopeStatus::RopeController>("RopeController")
        .Field<&EC_RopeStatus::connectionController>("connectionController");
}

// --- EC_SpinTarget

// The spinning level's map is a scene singleton: the first one found.
bool EC_SpinTarget::CheckEnded() {
    // The search repeats at each check, so a map that appears after the start is still found;
    // CheckCooldown limits how often it runs.
    const std::vector<ISpinMapView*> maps = FindActiveImplementers<ISpinMapView>();
    if (maps.empty()) return false;
    // Empty entries are passed over, and a single living person keeps the condition open. A map
    // without persons counts as ended.
    for (const ISpinPersonView* person : maps.front()->StopTargets())
        if (person != nullptr && !person->IsDead()) return false;
    return true;
}

void EC_SpinTarget::Describe(engine::TypeBuilder<EC_SpinTarget>& t) { t.Base<EndingCondition>(); }

void RegisterRopeConditionTypes() {
    using engine::RegisterType;
    RegisterType<IStopTargetView>();
    RegisterType<IHitTargetsView>();
    RegisterType<engine::InterfaceRef<IStopTargetView>>();
    RegisterType<engine::InterfaceRef<IHitTargetsView>>();
    RegisterType<EC_StopTarget>();
    RegisterType<EC_HitTarget>();
    RegisterType<EC_RopeStatus>();
    RegisterType<EC_SpinTarget>();
}

} // namespace game
