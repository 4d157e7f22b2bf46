#pragma once
// Template instances among a scene's objects (or a template's), expanded
// into the template's objects before the file is read, so that they load as
// if written in place:
//
//   {"template": "levels/templates/Pin", "id": 40, "name": "Pin3",
//    "transform": {"position": {"x": 0, "y": 0.5, "z": 0}},
//    "overrides": {"RopePin.PinID": 3, "Visual.MeshRenderer.material": "levels/materials/Pin"}}
//
// - The template's root takes the instance's place; "name", "active" and the
//   "transform" keys replace the root's; "id" becomes the root's id.
// - "overrides" set values by object path (engine/content/object_path.h),
//   the same paths content errors name inside an instance.
// - The template's own ids are its own: they are renumbered past the file's,
//   so "{"ref": 5}" in a template names the template's 5. Ids in override
//   values are the file's (a template's object may point into the scene). The
//   file names an instance's objects as {"ref": 40, "at": "Visual"}.
// - Templates may hold instances. A template that holds itself, instances
//   nesting deeper than the file nesting bound (256 levels of JSON) or making
//   more than 100,000 objects in one file are refused; what is refused, like a
//   missing template or an override that names nothing, is a content error
//   naming the file, the instance and the path (with the nearest names), and
//   leaves an empty object of the instance's name and id.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class ContentReadContext;

// Expands the instances of document's objects in place: a scene's "objects"
// (key "objects") or a template's "root" (key "root"), templates read from
// the content root. Errors go to context, which also learns what the reader
// needs (instance marks, renumbered ids).
void ExpandTemplateInstances(const std::string& root, nlohmann::json& document, std::string_view key,
                             ContentReadContext& context);

} // namespace engine
