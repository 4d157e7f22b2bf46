#pragma once
// A text placed in the world (a score over a target, stage labels on a
// map) rather than on a canvas: text, font, size and colour, read back.

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "engine/ui/font.h"

namespace engine {

class TextLabel3D final : public Component {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 36.0f;

    Font* font() const { return font_.get(); }
    void SetFont(Font* font) { font_ = font; }

    static void Describe(TypeBuilder<TextLabel3D>& t) {
        t.Base<Component>()
            .Field<&TextLabel3D::text>("text")
            .Field<&TextLabel3D::color>("color")
            .Field<&TextLabel3D::font_>("font")
            .Field<&TextLabel3D::fontSize>("fontSize");
    }

private:
    Ref<Font> font_;
};

} // namespace engine
