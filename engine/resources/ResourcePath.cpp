#include "engine/resources/ResourcePath.h"

namespace engine {

bool ResourcePath::IsSafe(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos) return false;
  while (true) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) return true;
    path.remove_prefix(slash + 1);
  }
}

std::optional<std::string> ResourcePath::FromProjectPath(std::string_view projectPath) {
  if (projectPath.substr(0, kProjectResourcesFolder.size()) != kProjectResourcesFolder) return std::nullopt;
  std::string_view relative = projectPath.substr(kProjectResourcesFolder.size());
  // The extension is the last dot's part of the file name; a name starting with its only dot has none.
  const std::size_t nameStart = relative.rfind('/') == std::string_view::npos ? 0 : relative.rfind('/') + 1;
  const std::size_t dot = relative.rfind('.');
  if (dot != std::string_view::npos && dot > nameStart) relative = relative.substr(0, dot);
  if (!IsSafe(relative)) return std::nullopt;
  return std::string(relative);
}

}  // namespace engine
