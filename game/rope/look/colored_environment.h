#pragma once
// The level's environment colour, by which pins and ropes pick their
// looks. Each level scene carries one; at creation it publishes its colour
// for the whole game, so the last level loaded sets it.
//
//   ColoredEnvironment::ActiveEnvironmentColor();   // velmor::BasicColor::Blue
//
// It lives beside the rope look, below the level flow, because the rope
// look reads it; the scene-look components of the level flow sit next to
// it in content.

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "studio/data/data_assets.h"

namespace game {

class ColoredEnvironment : public engine::Component {
public:
    velmor::BasicColor color = velmor::BasicColor::Red;
    // Where the environment's looks are kept while authoring; unused at run time.
    std::string EnvironmentsPath;

    velmor::BasicColor Color() const { return color; }

    // Shared by the whole game; Red (the first colour) until a level sets it.
    static velmor::BasicColor ActiveEnvironmentColor() { return active_; }
    static void SetActiveEnvironmentColor(velmor::BasicColor value) { active_ = value; }
    static void ResetActiveEnvironmentColor() { active_ = velmor::BasicColor::Red; }

    void Awake() override;

    static void Describe(engine::TypeBuilder<ColoredEnvironment>& t);

private:
    static inline velmor::BasicColor active_ = velmor::BasicColor::Red;
};

} // namespace game
