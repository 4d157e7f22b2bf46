#include "framework/ui_panels/value_displays.h"

namespace kestrun {

// --- OnChangeStringSetText

void OnChangeStringSetText::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    _textString.Get(VariableBlackboard());
    subscribed_ = _textString.Variable;
    if (subscribed_ != nullptr)
        subscribed_->onVariableValueChanged().Subscribe({this, &OnChangeStringSetText::OnChanged});
    Show();
}

void OnChangeStringSetText::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (subscribed_ != nullptr)
        subscribed_->onVariableValueChanged().Unsubscribe({this, &OnChangeStringSetText::OnChanged});
    subscribed_ = nullptr;
}

// The label is set again from the field, not from the notification.
void OnChangeStringSetText::OnChanged(std::string value) {
    (void)value;
    Show();
}

void OnChangeStringSetText::Show() {
    if (engine::TextLabel* label = _text.get()) label->text = _textString.Value();
}

void OnChangeStringSetText::Describe(engine::TypeBuilder<OnChangeStringSetText>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&OnChangeStringSetText::_textString>("_textString", FieldAccess::Private)
        .Field<&OnChangeStringSetText::_text>("_text", FieldAccess::Private);
}

} // namespace kestrun
