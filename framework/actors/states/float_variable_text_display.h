#pragma once
// Shows a float variable in a text while the state runs, for any kind of
// main: the value at enter, then every new value; after exit the text keeps
// the last one. The value is written in its shortest general form with
// "." as the separator (the engine has no device culture).

#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/ui/text_label.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

// The shortest text that reads back as the same float ("2.5", "3", "-0.1").
std::string FloatGeneralText(float value);

class FloatVariableTextDisplay : public MonoStateComponent {
public:
    VarField<floatCVK, float>& Variable() { return variable_; }
    void SetText(engine::TextLabel* text) { text_ = text; }

    static void Describe(engine::TypeBuilder<FloatVariableTextDisplay>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void OnValueChanged(float value);
    void WriteValue();

    VarField<floatCVK, float> variable_;
    engine::Ref<engine::TextLabel> text_;
};

} // namespace kestrun
