/*
 * Checks how the preferences folder is chosen from an explicit data folder, XDG_DATA_HOME and
 * HOME, and that it is created on demand. Environment variables belong to the whole process, so
 * the tests change them through a guard that restores them at the end of its scope. The tests that
 * touch the disk work inside a temporary folder.
 */
#include "engine/prefs/DefaultPreferencesPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/log/MemoryLogSink.h"
#include "engine/log/ScopedLogSink.h"
#include "tests/engine/prefs/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets (or, with nullopt, unsets) an environment variable for one scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied into a string, because the pointer from getenv may stop being valid once setenv runs.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnvironment() {
    // An unset variable is unset again, not left empty.
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the guard; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultPreferencesPathTest, FolderFollowsDataDirThenXdgThenHome) {
  struct Case {
    const char* name;
    std::optional<fs::path> dataDir;
    std::optional<std::string> xdgDataHome;
    fs::path expected;
  };
  // An explicit data folder is used as it is, while the XDG and HOME choices get "tapfit" added.
  const Case cases[] = {
      {"data dir wins", fs::path("/games/mine"), "/xdg", "/games/mine"},
      {"absolute XDG", std::nullopt, "/xdg", "/xdg/tapfit"},
      {"empty data dir falls through", fs::path(), "/xdg", "/xdg/tapfit"},
      {"relative XDG is ignored", std::nullopt, "relative/share", "/home/ana/.local/share/tapfit"},
      {"empty XDG", std::nullopt, "", "/home/ana/.local/share/tapfit"},
      {"no XDG", std::nullopt, std::nullopt, "/home/ana/.local/share/tapfit"},
  };
  ScopedEnvironment home("HOME", "/home/ana");
  for (const Case& c : cases) {
    // Created anew for each case, so no value carries over to the next.
    ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
    EXPECT_EQ(DefaultDataFolder(c.dataDir), c.expected) << c.name;
  }
}

TEST(DefaultPreferencesPathTest, CreatesTheFolderAndNamesTheFile) {
  prefstest::TempFolder folder;
  ScopedEnvironment xdg("XDG_DATA_HOME", (folder / "share").string());
  EXPECT_EQ(DefaultPreferencesPath(), folder / "share" / "tapfit" / "prefs.sqlite");
  EXPECT_TRUE(fs::is_directory(folder / "share" / "tapfit"));
  EXPECT_EQ(DefaultPreferencesPath(folder / "a" / "b"), folder / "a" / "b" / "prefs.sqlite");
  EXPECT_TRUE(fs::is_directory(folder / "a" / "b"));
}

TEST(DefaultPreferencesPathTest, AFolderThatCannotBeMadeIsLoggedAndThePathStillGiven) {
  Log::SetConsoleEnabled(false);
  MemoryLogSink log;
  ScopedLogSink scope(log);
  prefstest::TempFolder folder;
  // A plain file stands where a parent folder is needed, so creating "data" below it must fail.
  std::ofstream(folder / "file") << "in the way";
  EXPECT_EQ(DefaultPreferencesPath(folder / "file" / "data"), folder / "file" / "data" / "prefs.sqlite");
  EXPECT_TRUE(log.Contains(LogType::Error, (folder / "file" / "data").string()));
  Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace engine
