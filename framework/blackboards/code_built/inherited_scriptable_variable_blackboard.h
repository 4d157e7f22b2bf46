#pragma once
// The asset blackboard whose variables are made in code: the data-asset
// twin of CustomVariableBlackboard, with the same maps, lazy building,
// lookups and log texts (one shared implementation), finder assets in
// place of finder components and decoration overrides in place of override
// blackboards and overriders. It starts with an empty map; subclasses
// install their own variables in the after-hook, which sees every value
// the decoration overrides wrote.
//
//   class CoinBlackboard : public InheritedScriptableVariableBlackboard {
//       void OnAfterApplyDecorationOverrides() override {
//           InheritedScriptableVariableBlackboard::OnAfterApplyDecorationOverrides();
//           _price.InstallVariableTo(this, false, 0);
//       }
//   };
//
// Decoration, once, on the first InitializeStandard or typed Get: the
// before-hook, each decoration override in list order, the after-hook,
// and only then the asset counts as decorated. It is marked in progress
// before the before-hook, so a typed Get on this asset from an overrider
// or a hook does not start the decoration again. The miss error names the
// asset, with no parent part. Remove takes the key and its id, as on the
// scene form.

#include <string>
#include <string_view>
#include <vector>

#include "framework/blackboards/core/base_scriptable_variable_blackboard.h"
#include "framework/blackboards/code_built/code_built_blackboard.h"
#include "framework/blackboards/overriders/so_variable_blackboard_overrider.h"
#include "framework/blackboards/finders/variable_finder.h"

namespace kestrun {

class InheritedScriptableVariableBlackboard : public CodeBuiltBlackboard<BaseScriptableVariableBlackboard> {
public:
    // --- authored lists
    std::vector<engine::Ref<SOVariableBlackboardOverrider>>& DecorationOverrides() { return decorationOverrides_; }
    std::vector<engine::Ref<SOVariableFinder>>& VariableFinders() { return variableFinders_; }

    static void Describe(engine::TypeBuilder<InheritedScriptableVariableBlackboard>& t);

protected:
    // A new empty map.
    VariableDictionary CreateBlackboard() override { return {}; }
    // A subclass that overrides the after-hook calls this one first.
    virtual void OnAfterApplyDecorationOverrides() {}
    virtual void OnBeforeApplyDecorationOverrides() {}

private:
    // The before-hook, the decoration overrides in list order, the after-hook.
    void ApplyOverrideWrites() override;
    size_t FinderCount() const override { return variableFinders_.size(); }
    IVariableFinder* FinderAt(size_t index) const override { return variableFinders_[index].get(); }
    std::string MissPlace() const override { return {}; }
    std::string_view OverridesTitle() const override { return "Decoration overrides"; }

    std::vector<engine::Ref<SOVariableBlackboardOverrider>> decorationOverrides_;
    std::vector<engine::Ref<SOVariableFinder>> variableFinders_;
};

} // namespace kestrun
