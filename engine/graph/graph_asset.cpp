/*
 * Turns JSON text or a content file into a graph asset. Both ways in end in one factory that
 * refuses a root other than an object, so a caller gets null or an asset whose data is an object.
 */
#include "engine/graph/graph_asset.h"

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/content/content_file.h"

namespace engine {

GraphAsset::GraphAsset() : data_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
GraphAsset::~GraphAsset() = default;

GraphAsset* GraphAsset::Make(nlohmann::json data, std::string path) {
    if (!data.is_object()) {
        LogContentError(path, {}, "a graph file holds an object");
        return nullptr;
    }
    auto* asset = Object::New<GraphAsset>();
    *asset->data_ = std::move(data);
    asset->path_ = path;
    // Without a slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole path is kept.
    // "graphs/level.graph.json" ends up named "level".
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (EndsWith(name, ".graph.json")) name.resize(name.size() - std::string_view(".graph.json").size());
    asset->SetName(name);
    return asset;
}

GraphAsset* GraphAsset::Parse(std::string_view text, std::string name) {
    // The false turns exceptions off: malformed text comes back as a discarded value.
    nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (data.is_discarded()) {
        LogContentError(name, {}, "not JSON");
        return nullptr;
    }
    return Make(std::move(data), std::move(name));
}

Object* GraphAsset::ReadFile(const std::string& root, const std::string& path) {
    nlohmann::json data;
    if (!ReadContentFile(root, path, data)) return nullptr;
    return Make(std::move(data), path);
}

} // namespace engine
