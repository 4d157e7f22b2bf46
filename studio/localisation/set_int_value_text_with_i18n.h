#pragma once
// Shows an integer variable between a prefix and a suffix, translated as a
// pattern ("Level {0}") when the language needs it, as plain text otherwise.
//
//   text->intVariableData().Key = coinsKey;  // a global field: IsGlobal, BlackboardKey
//   text->Prefix = ""; text->Suffix = " coins";  // looks up "{0} coins"
//
// It starts on the application's prepare phase, when the blackboards are
// there, and follows the variable's changes from then on.

#include <memory>
#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/flow/application_listener.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace velmor {

class I18NText;
class ITextComponent;

class SetIntValueTextWithI18N : public kestrun::ZidazizApplicationBehaviour {
public:
    std::string Prefix;
    std::string Suffix;

    kestrun::VariableField<kestrun::intCVK>& intVariableData() { return _intVariableData; }
    void OnApplicationPrepare(bool wasPrepared) override;
    void SetText(int value);

    static void Describe(engine::TypeBuilder<SetIntValueTextWithI18N>& t);

protected:
    void OnValidDestroy() override;

private:
    kestrun::VariableField<kestrun::intCVK> _intVariableData;
    std::shared_ptr<kestrun::IVariable<int>> _intVariable;
    engine::Ref<engine::Component> text_;
    engine::Ref<I18NText> _i18NText;
};

} // namespace velmor
