#pragma once
// The built-in resources on disk: "<DataPath>/Resources/<path>.<ext>", ext one of asset, prefab, json (in
// that order), in the asset file format of AssetReader.h. The engine installs one as its last source, so
// Resources::Load("Screens/Start") finds "assets/Resources/Screens/Start.prefab" when the data folder is
// "assets". A path that would leave the folder ("..", rooted, backslashes), or whose file resolves outside
// the data folder through a symbolic link, is refused with a log line and never opened.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/GuidTable.h"
#include "engine/resources/ResourceSource.h"

namespace engine {

class ResourceFiles final : public ResourceSource {
 public:
  static constexpr std::string_view kFolder = "Resources";
  static constexpr std::array<std::string_view, 3> kExtensions = {"asset", "prefab", "json"};

  // Reads the file of `path` below the running engine's data folder; nullptr when there is none or it
  // is broken (logged).
  std::unique_ptr<Object> Load(std::string_view path) override;

  // The existing file that holds `path`, resolved; none when there is none inside the data folder.
  static std::optional<std::filesystem::path> FileOf(std::string_view path);

 private:
  // An asset another file refers to, through the store (so it stays loaded).
  Object* LoadReferenced(std::string_view path, std::string& problem);

  std::vector<std::string> loading_;  // the paths being read, outermost first, so a cycle stops
  GuidTable guids_;
};

}  // namespace engine
