#pragma once
// Replaces its object's text with the translation when the scene starts.
// The text as written is the key; the active language's special font is
// set once.

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "studio/localisation/format_argument.h"
#include "studio/localisation/text_component.h"

namespace velmor {

class I18NText : public engine::Component {
public:
    bool ConvertOnStart = true;

    void Initialize();
    // Without a manager in the scene the text is shown untranslated (logged).
    void SetText(const std::string& text, const FormatArguments& arguments = {});

    ITextComponent* textComponent() const;

    static void Describe(engine::TypeBuilder<I18NText>& t);

protected:
    void Start() override;

private:
    // The component in use: the UI label, else the 3D text.
    engine::Ref<engine::Component> textComponent_;
    bool fontConverted_ = false;
    bool usingInGameComponent_ = false;
    bool isInitialized_ = false;
};

} // namespace velmor
