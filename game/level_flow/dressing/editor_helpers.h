#pragma once
// Two types that serve the level editor only: `TemplateModificationDetector`
// removes itself as soon as it is created while the game plays, and
// `ClearUnusedScenes` is a data asset with no run-time behaviour. They are
// registered so that level scenes and assets that carry them still load.

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"

namespace game {

class TemplateModificationDetector : public engine::Component {
public:
    void Awake() override;
    static void Describe(engine::TypeBuilder<TemplateModificationDetector>& t) { t.Base<engine::Component>(); }
};

class ClearUnusedScenes : public engine::DataAsset {
public:
    static void Describe(engine::TypeBuilder<ClearUnusedScenes>& t) { t.Base<engine::DataAsset>(); }
};

} // namespace game
