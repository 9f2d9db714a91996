#pragma once
// The repository's assets/ folder, for tests that start the application from what ships. CTest runs
// tests from the repository root; run by hand from elsewhere, the folder is found above the executable.

#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

inline std::string ShippedAssetsPath() {
  auto hasAssets = [](const std::filesystem::path& dir) {
    return std::filesystem::is_directory(dir / "assets" / "Resources");
  };
  if (hasAssets(std::filesystem::current_path()))
    return (std::filesystem::current_path() / "assets").string();
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
  for (std::filesystem::path dir = exe.parent_path(); !error && !dir.empty(); dir = dir.parent_path()) {
    if (hasAssets(dir)) return (dir / "assets").string();
    if (dir == dir.root_path()) break;
  }
  return "assets";
}

}  // namespace testsupport
