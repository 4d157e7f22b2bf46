// The project's physics settings, authored as content:
//   {"gravity": {"x": 0, "y": -9.81, "z": 0}, "queriesHitTriggers": true,
//    "ignoreLayerCollisions": [[6, 16], ["Ropes", "Ropes"]]}
// Layers are numbers 0-31 or names from the layer table.

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/content/content_file.h"
#include "engine/content/resources.h"
#include "engine/core/scene/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/world_state.h"
#include "engine/physics/world_steps.h"

namespace engine {
namespace {

constexpr const char* kSettingsFile = "physics_settings.json";

// Gives -1 for a value that is no layer, which Apply reports as an error. A number must be written
// as an integer: 6 is accepted, while 6.0 parses as a float and is refused.
int ReadLayer(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        int layer = value.get<int>();
        return layer >= 0 && layer < 32 ? layer : -1;
    }
    return value.is_string() ? LayerMask::NameToLayer(value.get<std::string>()) : -1;
}

bool ReadVector(const nlohmann::json& value, Vector3& out) {
    if (!value.is_object()) return false;
    // The contains test has to come first, since indexing a const JSON object with a missing key
    // is undefined. out is written only after all three numbers pass.
    for (const char* key : {"x", "y", "z"})
        if (!value.contains(key) || !value[key].is_number()) return false;
    out = {value["x"].get<float>(), value["y"].get<float>(), value["z"].get<float>()};
    return true;
}

// Everything is checked before anything is applied, so a bad file changes nothing.
void Apply(const std::string& file, const nlohmann::json& root) {
    if (!root.is_object()) {
        LogContentError(file, "", "expected an object");
        return;
    }
    // Starting from the current value means a file without this key leaves gravity as it is;
    // queriesHitTriggers works the same way.
    Vector3 gravity = Physics::gravity();
    if (root.contains("gravity") && !ReadVector(root["gravity"], gravity)) {
        LogContentError(file, "gravity", "expected {\"x\", \"y\", \"z\"} numbers");
        return;
    }
    bool hitTriggers = Physics::queriesHitTriggers();
    if (root.contains("queriesHitTriggers")) {
        if (!root["queriesHitTriggers"].is_boolean()) {
            LogContentError(file, "queriesHitTriggers", "expected true or false");
            return;
        }
        hitTriggers = root["queriesHitTriggers"].get<bool>();
    }
    std::vector<std::pair<int, int>> ignored;
    if (root.contains("ignoreLayerCollisions")) {
        const nlohmann::json& pairs = root["ignoreLayerCollisions"];
        if (!pairs.is_array()) {
            LogContentError(file, "ignoreLayerCollisions", "expected a list of layer pairs");
            return;
        }
        for (size_t i = 0; i < pairs.size(); ++i) {
            const nlohmann::json& pair = pairs[i];
            // An entry that is not a list of exactly two gives -1 for both layers, so a wrong
            // shape ends in the same error as a bad layer.
            int a = pair.is_array() && pair.size() == 2 ? ReadLayer(pair[0]) : -1;
            int b = pair.is_array() && pair.size() == 2 ? ReadLayer(pair[1]) : -1;
            if (a < 0 || b < 0) {
                LogContentError(file, "ignoreLayerCollisions[" + std::to_string(i) + "]",
                                "expected two layers (0-31 or a layer name)");
                return;
            }
            ignored.emplace_back(a, b);
        }
    }
    Physics::SetGravity(gravity);
    Physics::SetQueriesHitTriggers(hitTriggers);
    // The file's list replaces the layer matrix instead of adding to it. All 528 pairs with a <=
    // b, a layer with itself included, are first set to collide, so a file without
    // ignoreLayerCollisions clears the ignored layer pairs.
    for (int a = 0; a < 32; ++a)
        for (int b = a; b < 32; ++b) Physics::IgnoreLayerCollision(a, b, false);
    for (auto [a, b] : ignored) Physics::IgnoreLayerCollision(a, b, true);
}

} // namespace

void Physics::LoadSettings(const std::string& file) {
    nlohmann::json root;
    if (ReadContentFile(Resources::contentRoot(), file, root)) Apply(file, root);
}

namespace physics_detail {

// LoadSettings writes through Physics and not through the parameter, so PhysicsWorld::Get must
// have stored the new world before calling this.
void LoadDefaultSettings(WorldState&) {
    const std::string& root = Resources::contentRoot();
    // With no content root or no settings file, the state keeps its initial values.
    if (!root.empty() && ContentFileExists(root, kSettingsFile)) Physics::LoadSettings(kSettingsFile);
}

} // namespace physics_detail
} // namespace engine
