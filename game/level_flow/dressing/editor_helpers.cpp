/*
 * Removes the detector from its object in play mode and leaves it there otherwise.
 */
#include "game/level_flow/dressing/editor_helpers.h"

#include "engine/core/loop/application.h"

namespace game {

void TemplateModificationDetector::Awake() {
    if (engine::Application::isPlaying()) engine::Object::Destroy(this);
}

} // namespace game
