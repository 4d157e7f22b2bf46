/*
 * Keeps one process-wide table from a scene's address to the name and content file recorded for
 * it. A lookup goes from component to scene object to scene to table entry, while an asset answers
 * with its own path and skips the table.
 */
#include "engine/core/scene/content_origin.h"

#include <unordered_map>
#include <utility>

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"

namespace engine {
namespace {

struct Origin {
    std::string sceneName; // a freed scene's address may come back with another name
    std::string file;
};

std::unordered_map<const Scene*, Origin>& Origins() {
    static std::unordered_map<const Scene*, Origin> origins;
    return origins;
}

} // namespace

void SetSceneOrigin(const Scene& scene, std::string file) { Origins()[&scene] = {scene.name(), std::move(file)}; }

std::string ContentOriginOf(const Object* object) {
    if (object == nullptr) return {};
    if (const auto* asset = dynamic_cast<const DataAsset*>(object)) return asset->contentPath();
    const SceneObject* owner = dynamic_cast<const SceneObject*>(object);
    if (const auto* component = dynamic_cast<const Component*>(object)) owner = component->sceneObject();
    // An object of another kind, or one in no scene, leaves this null and gets the empty result.
    const Scene* scene = owner != nullptr ? owner->scene() : nullptr;
    auto found = scene != nullptr ? Origins().find(scene) : Origins().end();
    // An entry recorded for "A" is ignored once a scene named "B" sits at that address.
    if (found == Origins().end() || found->second.sceneName != scene->name()) return {};
    return found->second.file;
}

void ResetContentOrigins() { Origins().clear(); }

} // namespace engine
