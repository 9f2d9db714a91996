#pragma once
// Where the device preference store lives on a desktop: "<folder>/prefs.sqlite" in the user's data
// folder, following the XDG base directory rules.

#include <filesystem>
#include <optional>

namespace engine {

inline constexpr const char* PreferencesFileName = "prefs.sqlite";

// `dataDir` when given and not empty (the --data-dir option), else $XDG_DATA_HOME/tapfit when that is an
// absolute path, else $HOME/.local/share/tapfit (the home folder of the user's account when HOME is
// unset). Touches nothing on disk.
std::filesystem::path DefaultDataFolder(const std::optional<std::filesystem::path>& dataDir = std::nullopt);

// DefaultDataFolder(dataDir) / PreferencesFileName, creating the folder. A folder that cannot be created
// is logged as an error and the path still returned: the store then keeps its values in memory and logs
// each flush that fails.
std::filesystem::path DefaultPreferencesPath(
    const std::optional<std::filesystem::path>& dataDir = std::nullopt);

}  // namespace engine
