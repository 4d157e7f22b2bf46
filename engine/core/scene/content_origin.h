#pragma once
// Where an object made from content came from, for run-time error lines:
//
//   SetSceneOrigin(scene, "scenes/Level1.scene.json");   // by the content loader
//   ContentOriginOf(component)   // "scenes/Level1.scene.json"; an asset's own path; "" for code-made ones
//
// Kept apart from Scene and Object so that knowing the file costs them nothing.

#include <string>

namespace engine {

class Object;
class Scene;

void SetSceneOrigin(const Scene& scene, std::string file);
// The content file of an asset, or of the scene a scene object or component lives in.
std::string ContentOriginOf(const Object* object);
void ResetContentOrigins();

} // namespace engine
