#pragma once
// A fresh folder under the system's temporary directory, removed with everything in it when the
// object goes. For tests that read files: write the fixture, point the engine at the folder, load.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace testsupport {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The folder as text with '/' separators, the way engine paths are written.
  std::string PathText() const { return path_.generic_string(); }

  // Writes `content` to `relative` inside the folder, making the folders on the way; returns the full path.
  std::filesystem::path Write(std::string_view relative, std::string_view content) const;

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
