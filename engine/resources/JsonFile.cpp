/*
 * Reads the whole file as raw bytes and then parses the text; failing to open, read or parse it
 * gives an empty result and a message in `problem`, which stays untouched on success.
 */
#include "engine/resources/JsonFile.h"

#include <fstream>
#include <iterator>

#include "engine/json/JsonReader.h"

namespace engine {

std::optional<Variant> JsonFile::Read(const std::filesystem::path& file, std::string& problem) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = "could not open the file";
    return std::nullopt;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    problem = "could not read the file";
    return std::nullopt;
  }
  Variant value;
  JsonError error;
  if (!JsonReader::TryParse(text, value, error)) {
    problem = error.ToString();
    return std::nullopt;
  }
  return value;
}

}  // namespace engine
