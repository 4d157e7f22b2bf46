#pragma once
// Paths into the content form of one scene object, as content errors print
// them and as a template instance's overrides and a reference's "at" write
// them. Parts are joined by "."; a part may end in indices ("[2]").
//
//   "RopeRig.RopeController.MaxRopeLength"       a child by name, a component by type, a field
//   "children[4].components[2].MaxRopeLength"     the same by index, as an error names it
//   "Main Camera.transform.position"              an object's transform, rect, name, tag, layer, active
//   "Solutions.LevelSolutions.Solutions[0].SolutionCouples[1].PinOne"
//   "Canvas.StartButton.Button.enabled"
//
// A child of that name is looked for before a component of that type;
// "Model[1]" is the second child named Model, "RopeCollider[1]" the second
// RopeCollider. Field names are checked against the registered types, so a
// field the template leaves at its default can still be set.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Sets value at path under object, creating the field when the object's form
// leaves it out. False, with why (and the nearest names), when the path names
// nothing, or names an object or a component rather than one of its values.
bool SetAtObjectPath(nlohmann::json& object, std::string_view path, const nlohmann::json& value, std::string& whyNot);

// The object or component form at path under object ("Canvas.StartButton",
// "RopeRig.RopeController"), or null with why. An empty path is object itself.
const nlohmann::json* FindAtObjectPath(const nlohmann::json& object, std::string_view path, std::string& whyNot);

} // namespace engine
