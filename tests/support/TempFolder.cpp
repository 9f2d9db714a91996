/*
 * Builds a folder name from the process id and a running counter, so test processes side by side
 * and several objects in one process each get their own.
 */
#include "support/TempFolder.h"

#include <atomic>
#include <system_error>

#include <unistd.h>

namespace testsupport {

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  const std::string name = "tapfit-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
  path_ = std::filesystem::temp_directory_path() / name;
  // Process ids are reused, so a folder left by an earlier run may carry this name.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // The error_code overload keeps the destructor from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view relative, std::string_view content) const {
  const std::filesystem::path file = path_ / std::filesystem::path(relative);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  return file;
}

}  // namespace testsupport
