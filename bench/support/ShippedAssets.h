#pragma once
// The repository's assets/ folder, found above the benchmark executable (build trees sit inside it),
// else beside the working directory.

#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

inline std::string ShippedAssets() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
  for (std::filesystem::path dir = exe.parent_path(); !error && !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::is_directory(dir / "assets" / "Resources")) return (dir / "assets").string();
    if (dir == dir.root_path()) break;
  }
  return (std::filesystem::current_path() / "assets").string();
}

}  // namespace bench
