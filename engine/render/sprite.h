/*
 * Ties a texture to a rectangle and a pivot; the values are set once in Create and then only read
 * through the accessors.
 */
#pragma once
// A rectangle of a texture, drawn with its pivot at the drawing point.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/texture2d.h"

namespace engine {

class Sprite final : public Object {
public:
    // Nothing is checked here: the rectangle may reach past the texture and the texture may be
    // null, so callers must pass what they mean to draw.
    static Sprite* Create(Texture2D* texture, const Rect& rect, Vector2 pivot) {
        Sprite* sprite = Object::New<Sprite>();
        sprite->texture_ = texture;
        sprite->rect_ = rect;
        sprite->pivot_ = pivot;
        return sprite;
    }

    Texture2D* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }

    static void Describe(TypeBuilder<Sprite>& t) { t.Base<Object>(); }

private:
    Ref<Texture2D> texture_;
    Rect rect_{};
    Vector2 pivot_{};
};

} // namespace engine
