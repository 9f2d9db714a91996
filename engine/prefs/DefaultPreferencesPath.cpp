/*
 * Chooses the data folder by trying sources in turn, then creates it and appends the file name.
 * DefaultDataFolder only computes a path; DefaultPreferencesPath calls it and is the one that
 * touches the disk.
 */
#include "engine/prefs/DefaultPreferencesPath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kApplicationFolder = "tapfit";

// An empty variable counts as unset, so an empty HOME also falls through to the account's entry.
std::optional<fs::path> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return fs::path(value);
}

std::optional<fs::path> AccountHome() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it knows no limit; a fixed size then serves.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* result = nullptr;
  // A user without an entry is no error to getpwuid_r: it returns 0 and leaves `result` null.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || !result)
    return std::nullopt;
  if (!result->pw_dir || !*result->pw_dir) return std::nullopt;
  // pw_dir points into the local buffer, so it is copied into a path before returning.
  return fs::path(result->pw_dir);
}

}  // namespace

fs::path DefaultDataFolder(const std::optional<fs::path>& dataDir) {
  if (dataDir && !dataDir->empty()) return *dataDir;
  // The XDG rules say a relative value is invalid and must be ignored.
  std::optional<fs::path> xdg = Environment("XDG_DATA_HOME");
  if (xdg && xdg->is_absolute()) return *xdg / kApplicationFolder;
  std::optional<fs::path> home = Environment("HOME");
  if (!home) home = AccountHome();
  if (home) return *home / ".local" / "share" / kApplicationFolder;
  Log::Warning("Preference store: no home folder; keeping data in the current folder");
  return fs::path(kApplicationFolder);
}

fs::path DefaultPreferencesPath(const std::optional<fs::path>& dataDir) {
  fs::path folder = DefaultDataFolder(dataDir);
  std::error_code error;
  fs::create_directories(folder, error);
  if (error)
    Log::Error("Preference store: cannot create the data folder '" + folder.string() +
               "': " + error.message());
  return folder / PreferencesFileName;
}

}  // namespace engine
