#pragma once
// Renders a template object into a texture and a sprite (item icons and
// the like): the template is cloned in front of the snapshot camera, the
// camera is backed off to frame it, renders once into a temporary target,
// and the pixels are read into a new texture.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

namespace kestrun {

class SnapshotTaker final : public engine::Component {
public:
    void TakeSnapshotSprite(const engine::SceneObject& templateObject, engine::Color background, int width,
                            int height, engine::Sprite*& sprite, engine::Texture2D*& texture);
    // A width x height texture of what the camera sees; null without a camera.
    engine::Texture2D* TakeSnapshot(engine::Color backgroundColor, int width, int height);

    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::Transform> snapshotPoint_;

    static void Describe(engine::TypeBuilder<SnapshotTaker>& t) {
        t.Base<engine::Component>()
            .Field<&SnapshotTaker::camera_>("_camera", engine::FieldAccess::Private)
            .Field<&SnapshotTaker::snapshotPoint_>("_snapshotPoint", engine::FieldAccess::Private);
    }
};

} // namespace kestrun
