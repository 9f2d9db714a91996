#pragma once
// Resource paths ("Screens/Start": below the resources folder, '/' separators, no extension) and the
// checks that keep a path from a file or a table inside the project data folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ResourcePath {
 public:
  ResourcePath() = delete;

  // Project paths of built-in resources start with this ("Assets/Resources/Levels/Level1.asset").
  static constexpr std::string_view kProjectResourcesFolder = "Assets/Resources/";

  // A relative path that stays inside the folder it is joined to: not empty, not rooted ('/', '\' or a
  // drive letter), no backslashes, and no empty, "." or ".." component.
  static bool IsSafe(std::string_view path);

  // Where `relative` leads below `folder` once every symbolic link on the way is followed, or none when
  // its text is not safe or it resolves outside the folder (a link to a file or a folder elsewhere).
  // The folder is resolved too, so a data folder that is itself reached through a link still works.
  // The file need not exist; every place that opens a file of the data folder asks here first.
  static std::optional<std::filesystem::path> Confine(const std::filesystem::path& folder,
                                                      std::string_view relative);

  // The resource path of a project path under "Assets/Resources/", without its extension; none for any
  // other path and for one that is not safe.
  static std::optional<std::string> FromProjectPath(std::string_view projectPath);
};

}  // namespace engine
