#pragma once
// Writes scenes, templates and data assets back in their content form (for
// tools and tests). Before-store callbacks run first. References to objects
// inside the written hierarchy become local ids, to loaded assets and
// templates their content path, and to anything else null.

#include <string>

namespace engine {

class DataAsset;
class Scene;
class SceneObject;

class ContentWriter {
public:
    static std::string WriteAsset(DataAsset& asset);
    static std::string WriteTemplate(SceneObject& root);
    static std::string WriteScene(const Scene& scene);
};

} // namespace engine
