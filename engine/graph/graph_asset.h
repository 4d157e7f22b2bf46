#pragma once
// A graph file ("*.graph.json", format in README.md) as an asset: loaded
// once per path by Resources and shared; each graph owner builds its own
// running Graph from it.
//
//   auto* asset = dynamic_cast<GraphAsset*>(Resources::Load("graphs/level.graph.json"));

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"

namespace engine {

class GraphAsset : public Object {
public:
    GraphAsset();
    ~GraphAsset() override;

    // The file's content; an empty object when the file was not an object.
    const nlohmann::json& data() const { return *data_; }
    // The file path, for log lines.
    const std::string& path() const { return path_; }

    // A graph from JSON text (tests, tools); null (logged) when malformed.
    static GraphAsset* Parse(std::string_view text, std::string name);
    // The reader Resources calls for ".graph.json" files.
    static Object* ReadFile(const std::string& root, const std::string& path);

    static void Describe(TypeBuilder<GraphAsset>& t) { t.Base<Object>(); }

private:
    static GraphAsset* Make(nlohmann::json data, std::string path);

    std::unique_ptr<nlohmann::json> data_;
    std::string path_;
};

} // namespace engine
