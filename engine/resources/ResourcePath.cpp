#include "engine/resources/ResourcePath.h"

#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Component by component, so "/data2/x" is not taken to be inside "/data".
bool IsBelow(const fs::path& folder, const fs::path& file) {
  auto inFile = file.begin();
  for (const fs::path& part : folder) {
    if (part.empty()) break;  // the empty last element of a trailing separator
    if (inFile == file.end() || *inFile != part) return false;
    ++inFile;
  }
  return inFile != file.end();
}

}  // namespace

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

std::optional<fs::path> ResourcePath::Confine(const fs::path& folder, std::string_view relative) {
  if (folder.empty() || !IsSafe(relative)) return std::nullopt;
  std::error_code error;
  const fs::path absolute = fs::absolute(folder, error);
  if (error) return std::nullopt;
  const fs::path root = fs::weakly_canonical(absolute, error);
  if (error) return std::nullopt;
  // A link loop or an unreadable folder on the way cannot be resolved: refused, never guessed.
  fs::path file = fs::weakly_canonical(root / fs::path(relative), error);
  if (error || !IsBelow(root, file)) return std::nullopt;
  return file;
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
