#pragma once
// Stand-ins for what the finders meet in the actor layer: an actor
// component with a blackboard, and a relation stack that leads to one.

#include "engine/core/objects/component.h"
#include "framework/blackboards/finders/relation_stack_blackboard.h"
#include "framework/variables/core/main_kinds.h"

namespace kestrun::test_support {

class FakeActor : public engine::Component, public IActor {
public:
    IVariableBlackboard* blackboard = nullptr;
    IVariableBlackboard* VariableBlackboard() const override { return blackboard; }
};

class FakeRelationStack : public engine::Component, public IRelationStackBlackboard {
public:
    IVariableBlackboard* related = nullptr;
    IVariableBlackboard* GetBlackboard() override { return related; }
};

} // namespace kestrun::test_support
