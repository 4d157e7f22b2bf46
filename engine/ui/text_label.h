#pragma once
// A UI text (rich text allowed: tags are kept as written). Headless runs lay
// out nothing; the text, font, size and colour are read back.

#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"

namespace engine {

class TextLabel final : public Graphic {
public:
    std::string text;
    float fontSize = 36.0f;

    Font* font() const { return font_.get(); }
    void SetFont(Font* font) { font_ = font; }

    static void Describe(TypeBuilder<TextLabel>& t) {
        t.Base<Graphic>()
            .Field<&TextLabel::text>("text")
            .Field<&TextLabel::font_>("font")
            .Field<&TextLabel::fontSize>("fontSize");
    }

private:
    Ref<Font> font_;
};

} // namespace engine
