#pragma once
// How the value form turns an asset's content path back into the asset.
// The asset store installs the resolver; without one, paths read as null.

#include <functional>
#include <string_view>

namespace engine {

class Object;

using AssetResolver = std::function<Object*(std::string_view path)>;

void SetAssetResolver(AssetResolver resolver);
// The asset at path, or null when there is none or no resolver.
Object* ResolveAsset(std::string_view path);

} // namespace engine
