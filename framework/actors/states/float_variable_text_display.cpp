/*
 * Keeps a text label in step with a float variable between enter and exit. Enter resolves the
 * field, writes the current value and then subscribes; each change event leads back to the same
 * write, and exit removes the subscription.
 */
#include "framework/actors/states/float_variable_text_display.h"

#include <charconv>

namespace kestrun {

std::string FloatGeneralText(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end pointer sets the length: 2.5 fills three
    // characters. The shortest form of a float fits easily in 64.
    return std::string(buffer, result.ptr);
}

void FloatVariableTextDisplay::OnAnyEnter() {
    variable_.SetOwner(this);
    variable_.Get(VariableBlackboard());
    WriteValue();
    variable_.SubscribeVariableValueChanged(Action<float>(this, &FloatVariableTextDisplay::OnValueChanged));
}

void FloatVariableTextDisplay::OnAnyExit() {
    // Built from the same object and method as on enter, so that it matches the subscription made
    // there.
    variable_.UnsubscribeVariableValueChanged(Action<float>(this, &FloatVariableTextDisplay::OnValueChanged));
}

// The field is read again; the value the event carries is not used.
void FloatVariableTextDisplay::OnValueChanged(float value) {
    (void)value;
    WriteValue();
}

void FloatVariableTextDisplay::WriteValue() {
    // Without a label nothing is written.
    if (engine::TextLabel* text = text_.get()) text->text = FloatGeneralText(variable_.Value());
}

void FloatVariableTextDisplay::Describe(engine::TypeBuilder<FloatVariableTextDisplay>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&FloatVariableTextDisplay::variable_>("_variable", FieldAccess::Private)
        .Field<&FloatVariableTextDisplay::text_>("_text", FieldAccess::Private);
}

} // namespace kestrun
