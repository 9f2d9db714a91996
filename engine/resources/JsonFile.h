#pragma once
// Reading a whole JSON file into a Variant tree, for the resource files and the GUID table.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/reflect/Variant.h"

namespace engine {

class JsonFile {
 public:
  JsonFile() = delete;

  // The file's value, or none with `problem` set ("could not read the file", "line 3, column 14: ...").
  static std::optional<Variant> Read(const std::filesystem::path& file, std::string& problem);
};

}  // namespace engine
