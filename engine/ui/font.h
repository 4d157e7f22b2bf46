#pragma once
// A font asset the text labels name. Headless runs shape no glyphs: a font
// is its asset identity (a language switch swaps it on the labels).

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"

namespace engine {

class Font final : public DataAsset {
public:
    static void Describe(TypeBuilder<Font>& t) { t.Base<DataAsset>(); }
};

} // namespace engine
