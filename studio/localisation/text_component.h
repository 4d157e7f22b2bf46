#pragma once
// The seam to a rich-text component (a UI label or an in-scene 3D text):
// the engine has none yet, so translated texts talk to whatever component
// answers this interface.

#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"

namespace velmor {

class ITextComponent {
public:
    virtual ~ITextComponent() = default;
    virtual std::string text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetFont(engine::Object* font) = 0;
    // True for an in-scene 3D text, false for a UI label.
    virtual bool IsInGameText() const = 0;

    static void Describe(engine::TypeBuilder<ITextComponent>& t) { t.Interface(); }
};

} // namespace velmor
