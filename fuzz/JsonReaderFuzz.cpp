// Feeds arbitrary bytes to the JSON readers: the engine's strict reader, the system's reader for the
// general object type, and the system's reader into a reflected type with a field of every kind. What
// was read is written back and read again, and the text must settle after one more pass (the first pass
// may normalise: "-0" becomes 0, NaN and infinities become none, names that differ only in bytes that are
// not UTF-8 merge). Exceptions other than the documented conversion errors are faults.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Keyframe.h"
#include "engine/base/Errors.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Variant.h"
#include "engine/time/DateTime.h"
#include "engine/time/Guid.h"
#include "foundation/json/JsonConvert.h"

namespace fuzz_json {

enum class Color { Red, Green, Blue = 5 };
REFLECT_ENUM(Color, Red, Green, Blue)

struct Leaf {
  int id = 0;
  float weight = 1;
  std::string label;
  REFLECT(Leaf, FIELD(id), FIELD(weight), FIELD(label))
};

struct Root {
  bool flag = false;
  std::int8_t small = 0;
  std::uint32_t count = 0;
  std::int64_t big = 0;
  float ratio = 0;
  double precise = 0;
  std::string name;
  char16_t letter = u'a';
  Color color = Color::Red;
  std::vector<int> numbers;
  std::vector<Color> colors;
  std::array<int, 2> pair{};
  std::vector<Leaf> leaves;
  Leaf leaf;
  std::map<std::string, int> scores;
  std::map<int, Leaf> byId;
  std::optional<std::string> note;
  std::shared_ptr<Leaf> shared;
  engine::Variant any;
  engine::Guid guid;
  engine::DateTime when;
  engine::AnimationCurve curve;
  engine::Keyframe key;
  REFLECT(Root, FIELD(flag), FIELD(small), FIELD(count), FIELD(big), FIELD(ratio), FIELD(precise),
          FIELD(name), FIELD(letter), FIELD(color), FIELD(numbers), FIELD(colors), FIELD(pair), FIELD(leaves),
          FIELD(leaf), FIELD(scores), FIELD(byId), FIELD(note), FIELD(shared), FIELD(any), FIELD(guid),
          FIELD(when), FIELD(curve), FIELD(key))
};

void Require(bool condition) {
  if (!condition) std::abort();
}

// The strict writer's output must be strict JSON, and settle after one more pass: the first pass may
// merge members whose names differ only in bytes that are not UTF-8 (both become U+FFFD).
void StrictRoundTrip(std::string_view text) {
  engine::Variant value;
  engine::JsonError error;
  if (!engine::JsonReader::TryParse(text, value, error)) return;
  const std::string first = engine::JsonWriter::Write(value);
  engine::Variant again;
  Require(engine::JsonReader::TryParse(first, again, error));
  const std::string second = engine::JsonWriter::Write(again);
  Require(engine::JsonReader::TryParse(second, again, error));
  Require(engine::JsonWriter::Write(again) == second);
}

// Reading the text as T and writing it, twice more: the second and third texts must agree.
template <class Read>
void Settles(const std::string& first, Read read) {
  const std::string second = read(first);
  const std::string third = read(second);
  Require(second == third);
}

std::string GeneralPass(const std::string& text) {
  return tapfit::JsonConvert::SerializeObject(
      tapfit::JsonConvert::DeserializeObject(text, tapfit::JSONParser::objectType()));
}

std::string TypedPass(const std::string& text) {
  const std::optional<Root> root = tapfit::JsonConvert::DeserializeObject<Root>(text);
  return root ? tapfit::JsonConvert::SerializeObject(*root) : "null";
}

void Lenient(const std::string& text) {
  try {
    Settles(GeneralPass(text), GeneralPass);
  } catch (const engine::FormatError&) {
    // An unknown enumeration name, a bad key, a date-time or GUID text that is not one: documented.
  }
  try {
    Settles(TypedPass(text), TypedPass);
  } catch (const engine::FormatError&) {
  } catch (const engine::InvalidOperationError&) {
    // The text's value is not a Root (an array, a number): the caller's error, by design.
  }
}

}  // namespace fuzz_json

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetConsoleEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzz_json::StrictRoundTrip(text);
  fuzz_json::Lenient(text);
  return 0;
}
