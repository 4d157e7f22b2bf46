#pragma once
// Evaluators that decide whether an object a detector state found counts
// as entered, and whether its leaving counts as an exit; they compose into
// trees:
//
//   and->Filters() = {tagTest, actorNode};
//   and->PrepareBlackboardUsage(stateBlackboard);
//   if (and->EvaluateEnter(info)) Record(info.Detected);
//
// The AND and OR nodes ask every child (a child may record what it saw),
// so they never stop early.

#include <string>
#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/containers/ordered_set.h"
#include "engine/core/types/type_builder.h"
#include "framework/fields/operators/actor_enter_exit_evaluator.h"
#include "framework/foundation/services/tag_container.h"
#include "framework/variables/core/variable.h"

namespace kestrun {

class DetectedActorDictionaryCVK;

struct EnterExitDetectedInfo {
    bool HasStringArgs = false;
    std::vector<std::string> StringArgs;
    engine::SceneObject* Detected = nullptr;
    TagContainer* DetectedTagContainer = nullptr;
};

inline bool operator==(const EnterExitDetectedActorInfo& a, const EnterExitDetectedActorInfo& b) {
    return a.Actor == b.Actor && a.DetectionContainer == b.DetectionContainer && a.DetectionObject == b.DetectionObject;
}

// Actors are weak handles: a destroyed actor's entry reads as none.
using DetectedActorDictionary = engine::OrderedMap<engine::InterfaceRef<IActor>, std::vector<EnterExitDetectedActorInfo>>;

class EnterExitEvaluator : public engine::Component {
public:
    virtual void PrepareBlackboardUsage(IVariableBlackboard* detectorBB) { (void)detectorBB; }
    virtual bool EvaluateEnter(const EnterExitDetectedInfo& info);
    virtual bool EvaluateExit(const EnterExitDetectedInfo& info);
    virtual void ClearAll() {}

    static void Describe(engine::TypeBuilder<EnterExitEvaluator>& t) { t.Base<engine::Component>(); }
};

class ANDFilterEEE : public EnterExitEvaluator {
public:
    std::vector<engine::Ref<EnterExitEvaluator>>& Filters() { return detectorFilters_; }
    void PrepareBlackboardUsage(IVariableBlackboard* detectorBB) override;
    bool EvaluateEnter(const EnterExitDetectedInfo& info) override;
    bool EvaluateExit(const EnterExitDetectedInfo& info) override;

    static void Describe(engine::TypeBuilder<ANDFilterEEE>& t);

private:
    std::vector<engine::Ref<EnterExitEvaluator>> detectorFilters_;
};

class ORFilterEEE : public EnterExitEvaluator {
public:
    std::vector<engine::Ref<EnterExitEvaluator>>& Evaluators() { return evaluators_; }
    void PrepareBlackboardUsage(IVariableBlackboard* detectorBB) override;
    bool EvaluateEnter(const EnterExitDetectedInfo& info) override;
    bool EvaluateExit(const EnterExitDetectedInfo& info) override;

    static void Describe(engine::TypeBuilder<ORFilterEEE>& t);

private:
    std::vector<engine::Ref<EnterExitEvaluator>> evaluators_;
};

// An object without a tag container holds no tag, so it is refused.
class MainTagContainerAnyTagEEE : public EnterExitEvaluator {
public:
    std::vector<std::string>& AllowedTags() { return allowedTags_; }
    bool EvaluateEnter(const EnterExitDetectedInfo& info) override { return Evaluate(info); }
    bool EvaluateExit(const EnterExitDetectedInfo& info) override { return Evaluate(info); }

    static void Describe(engine::TypeBuilder<MainTagContainerAnyTagEEE>& t);

private:
    bool Evaluate(const EnterExitDetectedInfo& info);

    std::vector<std::string> allowedTags_;
};

// Resolves the object's actor, runs the actor filters and records the
// actor in a blackboard dictionary. Enter stops at the first refusal; exit
// asks every filter.
class ActorEEE : public EnterExitEvaluator {
public:
    std::vector<engine::Ref<ActorEnterExitEvaluator>>& ActorFilters() { return actorFilters_; }
    void SetDetectedActorsKey(DetectedActorDictionaryCVK* key);
    bool HasDetectedActors() const { return hasDetectedActors_; }

    void PrepareBlackboardUsage(IVariableBlackboard* detectorBB) override;
    bool EvaluateEnter(const EnterExitDetectedInfo& info) override;
    bool EvaluateExit(const EnterExitDetectedInfo& info) override;
    void ClearAll() override;

    static void Describe(engine::TypeBuilder<ActorEEE>& t);

private:
    DetectedActorDictionary* Dictionary() const;

    engine::Ref<DetectedActorDictionaryCVK> detectedActorsCVK_;
    std::shared_ptr<IVariable<std::shared_ptr<DetectedActorDictionary>>> detectedActors_;
    bool hasDetectedActors_ = false;
    std::vector<engine::Ref<ActorEnterExitEvaluator>> actorFilters_;
};

class TagContainerFilterOnActorSceneObjectAEEE : public ActorEnterExitEvaluator {
public:
    std::vector<std::string>& AnyAllowedTags() { return anyAllowedTags_; }
    bool EvaluateEnter(const EnterExitDetectedActorInfo& info) override { return Evaluate(info); }
    bool EvaluateExit(const EnterExitDetectedActorInfo& info) override { return Evaluate(info); }

    static void Describe(engine::TypeBuilder<TagContainerFilterOnActorSceneObjectAEEE>& t);

private:
    bool Evaluate(const EnterExitDetectedActorInfo& info) const;

    std::vector<std::string> anyAllowedTags_;
};

} // namespace kestrun
