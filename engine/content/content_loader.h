#pragma once
// Reads the three kinds of content file. Paths are content paths (under
// root); every problem is logged as a content error and the rest of the
// file still loads.
//   scene     *.scene.json     {"objects": [object, ...]}
//   template  *.template.json  {"root": object}
//   asset     *.asset.json     {"type": "RopeConfig", "name": "rope", "fields": {...}}

#include <functional>
#include <string>

namespace engine {

class DataAsset;
class Object;
class Scene;
class SceneObject;

// Called once the object exists and before its fields are read, so that
// references back to it (cycles) find it.
using OnContentCreated = std::function<void(Object&)>;

// False when the file is missing or malformed; the scene stays empty then.
bool LoadSceneFile(const std::string& root, const std::string& path, Scene& scene);
SceneObject* LoadTemplateFile(const std::string& root, const std::string& path, const OnContentCreated& onCreated);
DataAsset* LoadAssetFile(const std::string& root, const std::string& path, const OnContentCreated& onCreated);

} // namespace engine
