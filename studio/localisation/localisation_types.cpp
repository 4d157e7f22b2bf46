/*
 * Makes the localisation enum and types known to the engine's type registry, in one call.
 */
#include "studio/localisation/localisation_types.h"

#include "engine/core/types/type_registry.h"
#include "studio/localisation/device_language.h"
#include "studio/localisation/i18n_manager.h"
#include "studio/localisation/i18n_text.h"
#include "studio/localisation/set_int_value_text_with_i18n.h"
#include "studio/localisation/text_component.h"

namespace velmor {

void RegisterLocalisationTypes() {
    // The names and numbers are listed by hand, so a change to SystemLanguage has to be repeated
    // here. Chinese, ChineseSimplified and ChineseTraditional are separate values, and I18NManager
    // matches the device language by equality: a set for 1 is not chosen on a device reporting 16.
    engine::RegisterEnum<SystemLanguage>({{"Arabic", 0},      {"Chinese", 1},      {"Dutch", 2},
                                  {"English", 3},     {"French", 4},       {"German", 5},
                                  {"Indonesian", 6},  {"Italian", 7},      {"Japanese", 8},
                                  {"Korean", 9},      {"Portuguese", 10},  {"Russian", 11},
                                  {"Spanish", 12},    {"Thai", 13},        {"Turkish", 14},
                                  {"Vietnamese", 15}, {"ChineseSimplified", 16}, {"ChineseTraditional", 17},
                                  {"Unknown", 18}},
                                 "SystemLanguage");
    engine::RegisterType<ITextComponent>();
    engine::RegisterType<LanguageSet>();
    engine::RegisterType<I18NManager>();
    engine::RegisterType<I18NText>();
    engine::RegisterType<SetIntValueTextWithI18N>();
}

} // namespace velmor
