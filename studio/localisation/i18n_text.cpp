/*
 * Routes a text through I18NManager into the text component on the same object. With
 * ConvertOnStart, Start feeds the component's own text to SetText as the key; other code may call
 * SetText directly, since it runs Initialize itself. After a translation the component holds the
 * translated text, no longer the key.
 */
#include "studio/localisation/i18n_text.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "studio/localisation/i18n_manager.h"

namespace velmor {

namespace {
ITextComponent* FindText(const engine::SceneObject& object, bool inGame) {
    for (engine::Component* component : object.components())
        if (auto* text = dynamic_cast<ITextComponent*>(component); text != nullptr && text->IsInGameText() == inGame)
            return text;
    return nullptr;
}
} // namespace

ITextComponent* I18NText::textComponent() const { return dynamic_cast<ITextComponent*>(textComponent_.get()); }

void I18NText::Initialize() {
    if (isInitialized_) return;
    // Set before the search, so an object without a text component logs its error once and is not
    // searched again.
    isInitialized_ = true;
    ITextComponent* text = FindText(*sceneObject(), false);
    if (text == nullptr) {
        text = FindText(*sceneObject(), true);
        usingInGameComponent_ = text != nullptr;
    }
    if (text == nullptr) {
        engine::Debug::LogError("Please add any textmesh component to " + sceneObject()->name() +
                                    " . I18NText component needs it",
                                this);
        return;
    }
    // ITextComponent is no engine::Component, so this casts across to the component that
    // implements both; textComponent() casts back.
    textComponent_ = dynamic_cast<engine::Component*>(text);
}

void I18NText::Start() {
    if (I18NManager::Instance() == nullptr) return;
    Initialize();
    if (ConvertOnStart)
        if (ITextComponent* text = textComponent()) SetText(text->text());
}

void I18NText::SetText(const std::string& text, const FormatArguments& arguments) {
    Initialize();
    I18NManager* manager = I18NManager::Instance();
    if (manager == nullptr) engine::Debug::LogError("I18NText: no I18NManager in the scene; " + text + " stays as written", this);
    const std::string translated = manager != nullptr ? manager->GetTranslation(text, arguments) : text;
    ITextComponent* target = textComponent();
    if (I18NManager::IsMultiLanguageEnabled && !fontConverted_ && manager != nullptr) {
        // Used up by the first call that finds a manager with multi-language enabled, even if the
        // language has no special font; a call without a manager leaves it for later.
        fontConverted_ = true;
        const LanguageSet& language = manager->ActiveLanguage;
        if (language.HasSpecialFont && language.SpecialFont && target != nullptr)
            target->SetFont(language.SpecialFont.get());
    }
    if (target != nullptr) target->SetText(translated);
}

void I18NText::Describe(engine::TypeBuilder<I18NText>& t) {
    t.Base<engine::Component>().Field<&I18NText::ConvertOnStart>("ConvertOnStart");
}

} // namespace velmor
