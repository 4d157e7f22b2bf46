#pragma once
// Copies variables between a graph blackboard and a framework blackboard,
// on every enter, and binds each pair framework to graph: a later change of
// the framework variable is written into the graph variable; a graph write
// stays in the graph (a graph variable in a mirror only receives).
//
// The first copy goes the way its list says:
//
//   _equalizedFromWeaveToKestrun  the graph's value wins (created in the framework board when missing)
//   _allVariablesFromKestrun      every framework variable, the framework's value wins;
//                                 _equalizedFromKestrunToWeave is then not used
//   _equalizedFromKestrunToWeave  otherwise these keys, the framework's value wins
//
// A key whose variable is missing from the side it is copied from, or whose
// two variables hold different value types, is logged and skipped; the
// other pairs are still bound.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/blackboards/core/weave_blackboard.h"
#include "framework/variables/keys/custom_variable_key.h"
#include "framework/variables/core/variable_blackboard.h"

namespace game {

class BlackboardEqualizerState : public kestrun::MonoStateComponent {
public:
    using KeyList = std::vector<engine::Ref<kestrun::CustomVariableKey<>>>;

    engine::Ref<kestrun::WeaveBlackboard> _weaveBlackboard;
    engine::InterfaceRef<kestrun::IVariableBlackboard> kestrunBlackboard_;
    KeyList _equalizedFromWeaveToKestrun;
    bool _allVariablesFromKestrun = false;
    KeyList _equalizedFromKestrunToWeave;

    // The binding itself (what an enter runs).
    void Equalize();

    static void Describe(engine::TypeBuilder<BlackboardEqualizerState>& t);

protected:
    void OnAnyEnter() override;

private:
    void FromWeave(kestrun::WeaveBlackboard& weave, kestrun::IVariableBlackboard& kestrun);
    void AllFromKestrun(kestrun::WeaveBlackboard& weave, kestrun::IVariableBlackboard& kestrun);
    void FromKestrun(kestrun::WeaveBlackboard& weave, kestrun::IVariableBlackboard& kestrun);
    void Bind(const std::shared_ptr<kestrun::IVariable<>>& graph, const std::shared_ptr<kestrun::IVariable<>>& framework,
              const std::string& id);
    void LogMissing(const std::string& id, const std::string& where) const;
};

} // namespace game
