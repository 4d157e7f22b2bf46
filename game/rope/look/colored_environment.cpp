/*
 * Copies the component's authored colour into the shared static value on Awake; later edits to
 * color do not reach it.
 */
#include "game/rope/look/colored_environment.h"

namespace game {

void ColoredEnvironment::Awake() { active_ = color; }

void ColoredEnvironment::Describe(engine::TypeBuilder<ColoredEnvironment>& t) {
    t.Base<engine::Component>()
        .Field<&ColoredEnvironment::color>("color")
        .Field<&ColoredEnvironment::EnvironmentsPath>("EnvironmentsPath");
}

} // namespace game
