#include "engine/serialization/asset_resolver.h"

#include <utility>

namespace engine {
namespace {

// Wiring made once at start-up, not state: engine resets keep it.
AssetResolver& Resolver() {
    static AssetResolver resolver;
    return resolver;
}

} // namespace

void SetAssetResolver(AssetResolver resolver) { Resolver() = std::move(resolver); }

Object* ResolveAsset(std::string_view path) { return Resolver() ? Resolver()(path) : nullptr; }

} // namespace engine
