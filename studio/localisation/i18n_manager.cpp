/*
 * Chooses a LanguageSet for the scene and turns that choice into the I18n locale. Awake starts
 * from the default set, InitLanguage prefers the one matching the device, and SetLanguage stores
 * the code and loads its file. SetLanguage also works out _isDefaultLanguage, from which
 * GetTranslation decides between a table look-up and filling the text as written.
 */
#include "studio/localisation/i18n_manager.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/save/preferences.h"

namespace velmor {

void LanguageSet::Describe(engine::TypeBuilder<LanguageSet>& t) {
    t.Field<&LanguageSet::Language>("Language")
        .Field<&LanguageSet::LanguageString>("LanguageString")
        .Field<&LanguageSet::HasSpecialFont>("HasSpecialFont")
        .Field<&LanguageSet::SpecialFont>("SpecialFont");
}

const LanguageSet* I18NManager::DefaultSet() const {
    if (_defaultLanguage < 0 || _defaultLanguage >= static_cast<int>(LanguageSets.size())) return nullptr;
    return &LanguageSets[static_cast<size_t>(_defaultLanguage)];
}

void I18NManager::Awake() {
    instance_ = this;
    if (const LanguageSet* set = DefaultSet()) {
        ActiveLanguage = *set;
    } else {
        engine::Debug::LogError("I18NManager: the default language " + std::to_string(_defaultLanguage) +
                                    " is not among the " + std::to_string(LanguageSets.size()) + " language sets",
                                this);
    }
    if (!_initialized) InitLanguage();
}

void I18NManager::InitLanguage() {
    _initialized = true;
    const SystemLanguage device = DeviceLanguage::Get();
    std::vector<std::string> supported;
    for (const LanguageSet& set : LanguageSets) {
        // There is no break: if two sets name the device's language, the later one wins; with no
        // match ActiveLanguage stays as it was.
        if (set.Language == device) ActiveLanguage = set;
        supported.push_back(set.LanguageString);
    }
    // The list must be in place before SetLanguage, as I18n loads only listed codes. With no sets
    // the list is empty and I18n keeps its own.
    I18n::Configure({}, {}, std::nullopt, supported);
    SetLanguage(ActiveLanguage.LanguageString);
}

void I18NManager::SetLanguage(const std::string& locale) {
    engine::Debug::Log("Set language : " + locale, this);
    engine::Preferences::SetString("Language", locale);
    engine::Preferences::Save();
    I18n::SetLocale(locale);
    const LanguageSet* set = DefaultSet();
    // With "en" as the default set's code, SetLanguage("en") gives true, and TranslateNeeded is
    // then false unless _changeIfDefaultLanguage is set. Without a valid default set this is
    // false, so texts are looked up.
    _isDefaultLanguage = set != nullptr && locale == set->LanguageString;
}

std::string I18NManager::GetTranslation(const std::string& text, const FormatArguments& arguments) {
    if (!_initialized) InitLanguage();
    if (TranslateNeeded()) return _i18n->__(text, arguments);
    // Shown as written: index placeholders by plain replacement only.
    std::string result = text;
    // Only the exact "{0}" form matches, so "{0:N0}" stays. The search goes on behind the inserted
    // value; a value that itself contains "{0}" would otherwise be replaced without end.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        const std::string value = arguments[i].ToString();
        for (size_t at = result.find(placeholder); at != std::string::npos;
             at = result.find(placeholder, at + value.size()))
            result.replace(at, placeholder.size(), value);
    }
    return result;
}

void I18NManager::Describe(engine::TypeBuilder<I18NManager>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&I18NManager::LanguageSets>("LanguageSets")
        .Field<&I18NManager::_defaultLanguage>("_defaultLanguage", FieldAccess::Private)
        .Field<&I18NManager::_changeIfDefaultLanguage>("_changeIfDefaultLanguage", FieldAccess::Private)
        .RuntimeField<&I18NManager::ActiveLanguage>("ActiveLanguage", FieldAccess::Public);
}

void I18NManager::ResetState() {
    instance_ = nullptr;
    IsMultiLanguageEnabled = true;
}

} // namespace velmor
