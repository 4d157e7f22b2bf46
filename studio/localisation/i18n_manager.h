#pragma once
// The scene's language manager: picks the language from the device
// language at creation, configures the translation engine, stores the code
// under the setting "Language" (never read back) and answers translations.
// Scene texts are written in the default language and are their own keys;
// in that language they are shown as written unless _changeIfDefaultLanguage.

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "studio/localisation/device_language.h"
#include "studio/localisation/format_argument.h"
#include "studio/localisation/i18n.h"

namespace velmor {

struct LanguageSet {
    SystemLanguage Language = SystemLanguage::English;
    std::string LanguageString;
    bool HasSpecialFont = false;
    engine::Ref<engine::Object> SpecialFont;

    static void Describe(engine::TypeBuilder<LanguageSet>& t);
};

class I18NManager : public engine::Component {
public:
    static inline bool IsMultiLanguageEnabled = true;
    static I18NManager* Instance() { return instance_.get(); }

    std::vector<LanguageSet> LanguageSets;
    LanguageSet ActiveLanguage;

    bool TranslateNeeded() const { return !_isDefaultLanguage || _changeIfDefaultLanguage; }
    void InitLanguage();
    void SetLanguage(const std::string& locale);
    std::string GetTranslation(const std::string& text, const FormatArguments& arguments = {});

    void SetDefaultLanguage(int index) { _defaultLanguage = index; }
    void SetChangeIfDefaultLanguage(bool value) { _changeIfDefaultLanguage = value; }
    bool IsInitialized() const { return _initialized; }

    static void Describe(engine::TypeBuilder<I18NManager>& t);
    static void ResetState();

protected:
    void Awake() override;

private:
    // The default language's set; null when the index is out of range.
    const LanguageSet* DefaultSet() const;

    static inline engine::Ref<I18NManager> instance_;
    int _defaultLanguage = 0;
    bool _changeIfDefaultLanguage = false;
    I18n* _i18n = &I18n::Instance();
    bool _initialized = false;
    bool _isDefaultLanguage = false;
};

} // namespace velmor
