/*
 * Binds an integer variable to the text on its object. OnApplicationPrepare looks up the variable,
 * subscribes SetText to its changes and shows the current value; from then on a change goes
 * through SetText, either as a pattern via I18NText or directly to the UI label. OnValidDestroy
 * ends the subscription.
 */
#include "studio/localisation/set_int_value_text_with_i18n.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "studio/localisation/i18n_manager.h"
#include "studio/localisation/i18n_text.h"
#include "studio/localisation/text_component.h"

namespace velmor {

void SetIntValueTextWithI18N::OnApplicationPrepare(bool wasPrepared) {
    ZidazizApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    // A second prepare must not subscribe twice.
    if (_intVariable) _intVariable->onVariableValueChanged().Unsubscribe(kestrun::Action<int>(this, &SetIntValueTextWithI18N::SetText));
    _intVariable = _intVariableData.Get(nullptr);
    if (!_intVariable) {
        engine::Debug::LogError("SetIntValueTextWithI18N on " + sceneObject()->name() + " found no variable " +
                                    (_intVariableData.Key ? _intVariableData.Key->name() : std::string("(no key)")),
                                this);
        return;
    }
    // The two Unsubscribe calls build their Action from the same object and method as this one;
    // change the handler in all three together.
    _intVariable->onVariableValueChanged().Subscribe(kestrun::Action<int>(this, &SetIntValueTextWithI18N::SetText));
    for (engine::Component* component : sceneObject()->components()) {
        auto* text = dynamic_cast<ITextComponent*>(component);
        if (text != nullptr && !text->IsInGameText()) {
            text_ = component;
            break;
        }
    }
    _i18NText = sceneObject()->GetComponent<I18NText>();
    // Comes last, since SetText uses text_ and _i18NText found above.
    SetText(_intVariable->Value());
}

void SetIntValueTextWithI18N::SetText(int value) {
    I18NManager* manager = I18NManager::Instance();
    I18NText* i18nText = _i18NText.get();
    if (I18NManager::IsMultiLanguageEnabled && manager != nullptr && manager->TranslateNeeded() && i18nText != nullptr) {
        // The key keeps "{0}" so that one entry serves all values: "Level " with 7 looks up "Level
        // {0}" and fills in 7, while the plain path below writes "Level 7".
        i18nText->SetText(Prefix + "{0}" + Suffix, {FormatArgument(value)});
        return;
    }
    if (auto* text = dynamic_cast<ITextComponent*>(text_.get())) text->SetText(Prefix + std::to_string(value) + Suffix);
}

void SetIntValueTextWithI18N::OnValidDestroy() {
    ZidazizApplicationBehaviour::OnValidDestroy();
    // The handler is bound to this component, so it is removed before the component goes.
    if (_intVariable) _intVariable->onVariableValueChanged().Unsubscribe(kestrun::Action<int>(this, &SetIntValueTextWithI18N::SetText));
    _intVariable = nullptr;
}

void SetIntValueTextWithI18N::Describe(engine::TypeBuilder<SetIntValueTextWithI18N>& t) {
    using S = SetIntValueTextWithI18N;
    t.Base<kestrun::ZidazizApplicationBehaviour>()
        .Field<&S::_intVariableData>("_intVariableData", engine::FieldAccess::Private)
        .Field<&S::Prefix>("_prefix")
        .Field<&S::Suffix>("_suffix");
}

} // namespace velmor
