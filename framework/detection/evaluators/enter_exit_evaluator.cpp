/*
 * Evaluates enter and exit of detected objects as a tree, where inner nodes combine the answers of
 * their children and leaves test tags or resolve an actor. The blackboard is passed down the tree
 * first, since the actor node looks up its dictionary variable there. An info then travels down on
 * each enter or exit and a single bool comes back up. The actor node also has a side effect: it
 * adds a record on an accepted enter and removes it on an accepted exit.
 */
#include "framework/detection/evaluators/enter_exit_evaluator.h"

#include <algorithm>

#include "framework/actors/core/lookups/actor_lookups.h"
#include "framework/detection/detection_keys.h"

namespace kestrun {
namespace {

// One shared tag is enough. An empty wanted list gives false, so a filter without configured tags
// refuses everything.
bool TagsHoldAny(const engine::OrderedSet<std::string>& tags, const std::vector<std::string>& wanted) {
    return std::any_of(wanted.begin(), wanted.end(), [&](const std::string& tag) { return tags.Contains(tag); });
}

} // namespace

// Accepts by default, so a subclass that overrides only one direction lets the other through.
bool EnterExitEvaluator::EvaluateEnter(const EnterExitDetectedInfo& info) {
    (void)info;
    return true;
}

bool EnterExitEvaluator::EvaluateExit(const EnterExitDetectedInfo& info) {
    (void)info;
    return true;
}

void ANDFilterEEE::PrepareBlackboardUsage(IVariableBlackboard* detectorBB) {
    for (const auto& child : detectorFilters_)
        if (child) child->PrepareBlackboardUsage(detectorBB);
}

bool ANDFilterEEE::EvaluateEnter(const EnterExitDetectedInfo& info) {
    bool all = true;
    // The child's call stands left of &&, so it runs even when all is already false; swapping the
    // operands would skip later children and their recording. Answers false then true still give
    // false. Null children are passed over, and a node without children accepts.
    for (const auto& child : detectorFilters_)
        if (child) all = child->EvaluateEnter(info) && all;
    return all;
}

bool ANDFilterEEE::EvaluateExit(const EnterExitDetectedInfo& info) {
    bool all = true;
    for (const auto& child : detectorFilters_)
        if (child) all = child->EvaluateExit(info) && all;
    return all;
}

void ANDFilterEEE::Describe(engine::TypeBuilder<ANDFilterEEE>& t) {
    t.Base<EnterExitEvaluator>().Field<&ANDFilterEEE::detectorFilters_>("_detectorFilters", engine::FieldAccess::Private);
}

void ORFilterEEE::PrepareBlackboardUsage(IVariableBlackboard* detectorBB) {
    for (const auto& child : evaluators_)
        if (child) child->PrepareBlackboardUsage(detectorBB);
}

bool ORFilterEEE::EvaluateEnter(const EnterExitDetectedInfo& info) {
    bool any = false;
    // As in the AND node, the call comes first so that an earlier true does not skip it. Without
    // children the answer is false, the opposite of an empty AND node.
    for (const auto& child : evaluators_)
        if (child) any = child->EvaluateEnter(info) || any;
    return any;
}

bool ORFilterEEE::EvaluateExit(const EnterExitDetectedInfo& info) {
    bool any = false;
    for (const auto& child : evaluators_)
        if (child) any = child->EvaluateExit(info) || any;
    return any;
}

void ORFilterEEE::Describe(engine::TypeBuilder<ORFilterEEE>& t) {
    t.Base<EnterExitEvaluator>().Field<&ORFilterEEE::evaluators_>("_evaluators", engine::FieldAccess::Private);
}

bool MainTagContainerAnyTagEEE::Evaluate(const EnterExitDetectedInfo& info) {
    if (info.DetectedTagContainer == nullptr) return false;
    return TagsHoldAny(info.DetectedTagContainer->Tags(), allowedTags_);
}

void MainTagContainerAnyTagEEE::Describe(engine::TypeBuilder<MainTagContainerAnyTagEEE>& t) {
    t.Base<EnterExitEvaluator>().Field<&MainTagContainerAnyTagEEE::allowedTags_>("_allowedTags",
                                                                                 engine::FieldAccess::Private);
}

void ActorEEE::SetDetectedActorsKey(DetectedActorDictionaryCVK* key) { detectedActorsCVK_ = key; }

// Null means there is nowhere to record, either because no variable was found or because it holds
// no dictionary. The filters decide just the same in that case.
DetectedActorDictionary* ActorEEE::Dictionary() const {
    if (!hasDetectedActors_ || detectedActors_ == nullptr) return nullptr;
    return detectedActors_->Value().get();
}

void ActorEEE::PrepareBlackboardUsage(IVariableBlackboard* detectorBB) {
    // Reset first, so that a missing key or a null board does not leave the variable of an earlier
    // blackboard in use.
    detectedActors_ = nullptr;
    hasDetectedActors_ = false;
    if (!detectedActorsCVK_ || detectorBB == nullptr) return;
    detectedActors_ = detectorBB->Get(*detectedActorsCVK_, false);
    hasDetectedActors_ = detectedActors_ != nullptr;
}

// Records only after every filter has agreed, so a refused actor leaves no trace in the
// dictionary. An actor found through two objects gets one key with two records.
bool ActorEEE::EvaluateEnter(const EnterExitDetectedInfo& info) {
    IActor* actor = info.Detected != nullptr ? KActorExtension::GetActor(info.Detected) : nullptr;
    if (actor == nullptr) return false;
    const EnterExitDetectedActorInfo record{actor, info.DetectedTagContainer, info.Detected};
    for (const auto& filter : actorFilters_)
        if (filter && !filter->EvaluateEnter(record)) return false;
    if (DetectedActorDictionary* dictionary = Dictionary())
        (*dictionary)[engine::InterfaceRef<IActor>(actor)].push_back(record);
    return true;
}

bool ActorEEE::EvaluateExit(const EnterExitDetectedInfo& info) {
    IActor* actor = info.Detected != nullptr ? KActorExtension::GetActor(info.Detected) : nullptr;
    if (actor == nullptr) return false;
    const EnterExitDetectedActorInfo record{actor, info.DetectedTagContainer, info.Detected};
    // Each filter is asked even after a refusal, unlike on enter; one refusal then leaves the
    // record in the dictionary.
    bool all = true;
    for (const auto& filter : actorFilters_)
        if (filter) all = filter->EvaluateExit(record) && all;
    if (!all) return false;
    if (DetectedActorDictionary* dictionary = Dictionary()) {
        const engine::InterfaceRef<IActor> key(actor);
        if (auto* list = dictionary->Find(key)) {
            // Removes one record equal in actor, tag container and object, so the actor's other
            // objects stay. With two records the first exit leaves one, and the second empties the
            // list and erases the key. An exit without a matching record is still accepted.
            auto at = std::find(list->begin(), list->end(), record);
            if (at != list->end()) list->erase(at);
            if (list->empty()) dictionary->Erase(key);
        }
    }
    return true;
}

void ActorEEE::ClearAll() {
    if (DetectedActorDictionary* dictionary = Dictionary()) dictionary->Clear();
}

void ActorEEE::Describe(engine::TypeBuilder<ActorEEE>& t) {
    using engine::FieldAccess;
    t.Base<EnterExitEvaluator>()
        .Field<&ActorEEE::detectedActorsCVK_>("_detectedActorsCVK", FieldAccess::Private)
        .Field<&ActorEEE::actorFilters_>("_actorFilters", FieldAccess::Private);
}

bool TagContainerFilterOnActorSceneObjectAEEE::Evaluate(const EnterExitDetectedActorInfo& info) const {
    // IActor is an interface, so the cast finds out whether the actor is a component with a scene
    // object to look at; one that is not gets refused.
    auto* component = dynamic_cast<engine::Component*>(info.Actor);
    if (component == nullptr) return false;
    // Reads the tags of the actor's own object and ignores the container carried in info, which
    // belongs to the detected object.
    auto* container = component->sceneObject()->GetComponent<TagContainer>();
    if (container == nullptr) return false;
    return TagsHoldAny(container->Tags(), anyAllowedTags_);
}

void TagContainerFilterOnActorSceneObjectAEEE::Describe(
    engine::TypeBuilder<TagContainerFilterOnActorSceneObjectAEEE>& t) {
    t.Base<ActorEnterExitEvaluator>().Field<&TagContainerFilterOnActorSceneObjectAEEE::anyAllowedTags_>(
        "_anyAllowedTags", engine::FieldAccess::Private);
}

} // namespace kestrun
