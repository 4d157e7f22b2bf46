/*
 * Builds the event name of a button click, defines and registers the key class of the click
 * variable, and lets an overrider install that variable on a blackboard. The key list macro is
 * expanded once per job (instantiate, define, register), so a key added to the list takes part in
 * each.
 */
#include "game/services/analytics/ui/ui_button_click_event.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/boxed.h"
#include "engine/core/types/type_registry.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/core/variable_class_table.h"
#include "game/level_flow/variations/variation_analytics.h"

namespace kestrun {
GAME_ANALYTICS_KEYS(KESTRUN_INSTANTIATE_KEY_VALUE)
} // namespace kestrun

namespace game {

GAME_ANALYTICS_KEYS(KESTRUN_DEFINE_KEY)

std::string UIButtonClickEvent::GetEventName(int level) const {
    // The number is used as passed, so a caller with a zero-based index adds one first.
    return "UIClickEvent:" + ButtonName + ":Level_" + PaddedLevel(level);
}

void UIButtonClickEvent::Describe(engine::TypeBuilder<UIButtonClickEvent>& t) {
    t.ValueType().Field<&UIButtonClickEvent::ButtonName>("ButtonName");
}

void UIButtonClickEventVBO::ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) {
    UIButtonClickEventCVK* key = key_.get();
    // Without a key the variable cannot be addressed, so the blackboard is left untouched.
    if (key == nullptr) {
        engine::Debug::LogError(
            "UIButtonClickEventVBO on " + sceneObject()->name() + " has no _key; no click variable is installed.", this);
        return;
    }
    // The default click has an empty ButtonName, so a name built from it for level 1 reads
    // "UIClickEvent::Level_001".
    blackboard.SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(UIButtonClickEvent{}));
}

void UIButtonClickEventVBO::Describe(engine::TypeBuilder<UIButtonClickEventVBO>& t) {
    t.Base<kestrun::VariableBlackboardOverrider>().Field<&UIButtonClickEventVBO::key_>("_key",
                                                                                      engine::FieldAccess::Private);
}

void RegisterAnalyticsKeys() {
    GAME_ANALYTICS_KEYS(KESTRUN_REGISTER_KEY)
    engine::RegisterType<UIButtonClickEvent>();
    kestrun::VariableClassTable::Register<UIButtonClickEvent>();
    engine::RegisterType<UIButtonClickEventVBO>();
}

} // namespace game
