#pragma once
// What an enter/exit detector asks of its evaluators about the actor that
// owns a detected object. The detector asks on enter in list order until
// the first false (the enter then does not count), and on exit all of them
// (the exit counts only when all answer true).

#include "engine/core/objects/component.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/variables/core/main_kinds.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

class TagContainer;

struct EnterExitDetectedActorInfo {
    IActor* Actor = nullptr;                   // the actor of the detected object
    TagContainer* DetectionContainer = nullptr; // the detected object's tags
    engine::SceneObject* DetectionObject = nullptr;
};

class ActorEnterExitEvaluator : public engine::Component {
public:
    virtual void PrepareBlackboardUsage(IVariableBlackboard* detectorBB) { (void)detectorBB; }
    virtual bool EvaluateEnter(const EnterExitDetectedActorInfo& info) = 0;
    virtual bool EvaluateExit(const EnterExitDetectedActorInfo& info) = 0;

    static void Describe(engine::TypeBuilder<ActorEnterExitEvaluator>& t) { t.Base<engine::Component>(); }
};

} // namespace kestrun
