#pragma once
// Displays of variable values on the game's screens.
//   OnChangeStringSetText  a label follows a string variable while entered

#include <memory>

#include "engine/ui/text_label.h"
#include "framework/actors/mono_state_component.h"
#include "framework/fields/relation_variable_field.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {

class OnChangeStringSetText : public MonoStateComponent {
public:
    RelationVariableField<stringCVK>& textString() { return _textString; }
    void SetLabel(engine::TextLabel* label) { _text = label; }

    static void Describe(engine::TypeBuilder<OnChangeStringSetText>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void OnChanged(std::string value);
    void Show();

    RelationVariableField<stringCVK> _textString;
    engine::Ref<engine::TextLabel> _text;
    std::shared_ptr<IVariable<std::string>> subscribed_;
};

} // namespace kestrun
