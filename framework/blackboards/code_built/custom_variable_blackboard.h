#pragma once
// The scene blackboard whose variables are made in code: a concrete class
// supplies CreateBlackboard(), the blackboard builds its maps from it on
// first need and serves every IVariableBlackboard operation.
//
//   class HudBlackboard : public CustomVariableBlackboard {
//       VariableDictionary CreateBlackboard() override;   // key -> initial variable
//   };
//
// Two maps: key -> variable (key assets by identity, pseudo keys by value)
// and id text -> key, one key per id. Building runs once (the finders are
// initialised, the map made and indexed); a key with an empty id stops it,
// and the next operation builds again. Overrides (override blackboards in
// list order, far end first, then the overriders on _overriderLocation in
// component order) are applied once, by InitializeStandard or by the first
// typed Get; HasKey and GetBoxed never apply them.
//
// Sharing: set-or-create with a variable on an absent key, ReplaceOrCreateAdd
// and an override blackboard's variable on an absent key file the object
// itself; on a present key the value is copied. A typed lookup that misses
// the own map asks the finders in list order; a chain of finders that leads
// back to a blackboard already asking for the key is cut (logged). The
// operations are CodeBuiltBlackboard's, shared with the asset blackboard.

#include <string>
#include <string_view>
#include <vector>

#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/code_built/code_built_blackboard.h"
#include "framework/blackboards/finders/variable_finder.h"

namespace kestrun {

class CustomVariableBlackboard : public CodeBuiltBlackboard<BaseVariableBlackboard> {
public:
    // --- authored lists
    std::vector<engine::Ref<VariableFinder>>& VariableFinders() { return variableFinders_; }
    std::vector<engine::Ref<CustomVariableBlackboard>>& OverrideBlackboards() { return overrideBlackboards_; }

    static void Describe(engine::TypeBuilder<CustomVariableBlackboard>& t);

private:
    // Override blackboards in list order (each applied first itself), then
    // the overriders on the overrider location in component order.
    void ApplyOverrideWrites() override;
    size_t FinderCount() const override { return variableFinders_.size(); }
    IVariableFinder* FinderAt(size_t index) const override { return variableFinders_[index].get(); }
    // " with parent " + the parent scene object's name (empty without one).
    std::string MissPlace() const override;
    std::string_view OverridesTitle() const override { return "Override blackboards"; }

    std::vector<engine::Ref<VariableFinder>> variableFinders_;
    std::vector<engine::Ref<CustomVariableBlackboard>> overrideBlackboards_;
};

} // namespace kestrun
