#pragma once
// Builds a settings asset or an object template from a parsed asset file. One format serves both.
//
// Files are JSON objects; keys starting with '$' are the format's own, every other key is a field.
//
//   Settings asset ("Resources/ContentStorage.asset"), or any other asset made of data (a material, an
//   animation clip, an animator controller):
//     {"$type": "ContentStorage", "name": "ContentStorage", "<field>": value, ...}
//     $type is a reflected engine Object type (simple or full name) that can be created and is neither a
//     component nor a GameObject; "name" is the asset's name (default: the file name). Fields are the
//     type's serialised fields by reflected name, public or not.
//
//   Object template ("Resources/Screens/Start.prefab"):
//     {"$type": "GameObject", "name": "Player", "tag": "Untagged", "layer": 0, "active": true,
//      "transform": {"position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//      "components": [{"$type": "tapfit::MovableObject", "enabled": true, "<field>": value}],
//      "children": [ ...objects of the same shape, without $type... ]}
//     Every key is optional. Transform values are local; rotation is Euler degrees, or a quaternion when
//     it has a "w" (or four numbers). The template is built detached: its components never run; copies
//     made by Instantiate do.
//
//   Values: numbers (a whole number for integer fields, in range), texts, true/false, lists (for lists
//   and fixed arrays), objects for reflected structs (fields by name) and for maps. A map with text keys
//   is an object; other keys are written as member names too when they read from text (enumeration names
//   or numbers, numbers, true/false), or as a list of {"key": k, "value": v} for any key type.
//   Enumerations by name or number ("X, Y" or "X | Y" for flags). A char is a one-character text.
//   Optional and pointer: null is empty; a pointer to a polymorphic base may say "$type" for a derived
//   class. A struct whose fields are all numbers may be a list of them in declaration order
//   ([x, y, z] for a Vector3; missing trailing fields keep their defaults).
//
//   Engine object references: null for none, or
//     {"$asset": "Levels/Level1"}     another asset by resource path, loaded through the store (so it stays
//                                     loaded)
//     {"$guid": "<guid>"}             another asset through the build's GUID table (GuidTable.h)
//     {"$ref": "Child/Grandchild"}    templates only: an object of this template by a path of child names
//                                     from its root ("" or "." is the root), resolved once the whole tree
//                                     is built
//   any of them with "component": "TypeName" for a component on the named object. A field of a
//   component or Transform type takes a scene object's matching component on its own.
//
// Problems: a file that is not a JSON object, or whose $type is missing or unusable, loads as none; a
// field that does not fit keeps its default and the rest still loads. Either way the log says
// "<file>: <field path>: <problem>".

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "engine/reflect/Variant.h"

namespace engine {

class GameObject;

// How a file's references to other assets are followed.
struct AssetLinks {
  // The asset at a resource path, or nullptr with `problem` set.
  std::function<Object*(std::string_view resourcePath, std::string& problem)> load;
  // The resource path of a GUID, or none with `problem` set.
  std::function<std::optional<std::string>(std::string_view guid, std::string& problem)> resolveGuid;
};

class AssetReader {
 public:
  AssetReader() = delete;

  static constexpr std::string_view kTemplateType = "GameObject";

  // The asset `document` describes; `file` names it in log lines, `defaultName` is used when the file
  // gives no "name". nullptr (logged) when nothing can be built.
  static std::unique_ptr<Object> Read(const Variant& document, const std::string& file,
                                      const std::string& defaultName, const AssetLinks& links);
};

}  // namespace engine
