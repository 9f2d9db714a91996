#pragma once
// Reading and replacing the platform build templates. A write goes to a temporary file beside the
// template, reaches the disk, and is renamed over it, so a crash leaves the old template or the new one,
// never half of one.

#include <filesystem>
#include <string>
#include <string_view>

namespace tapfit {

class TemplateFile {
 public:
  TemplateFile() = delete;

  // The whole file; std::filesystem::filesystem_error naming the path when it cannot be read.
  static std::string Read(const std::filesystem::path& path);
  // Replaces the file with `text`, keeping its permissions; std::filesystem::filesystem_error naming the
  // path when that fails, with the template as it was and no temporary file left behind.
  static void Write(const std::filesystem::path& path, std::string_view text);
};

}  // namespace tapfit
