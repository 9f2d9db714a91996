/*
 * Turns the engine's input reports into one-line JSON records and back, checking each line on the
 * way in. From and ToLine form the writing path, Parse and ToReport the reading path, and both
 * depend on kEventNames to link a report kind with its text. Parse works in stages, from the end
 * of the line through the JSON, the set of members and the event name to the number ranges; the
 * first failure fills the error and returns none. A parsed record therefore has an event name
 * ToReport can resolve, and its fallback serves only records filled in another way.
 */
#include "app/player/InputRecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <utility>

#include "engine/input/KeyCode.h"
#include "engine/reflect/Variant.h"
#include "foundation/json/JsonConvert.h"

namespace tapfit {
namespace {

using Kind = engine::InputState::ReportKind;

// EventName indexes this table by the kind's value, so the rows must follow the order of
// ReportKind.
constexpr std::array<std::pair<Kind, std::string_view>, engine::InputState::ReportKindCount> kEventNames = {{
    {Kind::KeyDown, "key_down"},
    {Kind::KeyUp, "key_up"},
    {Kind::MouseMove, "mouse_move"},
    {Kind::TouchDown, "touch_down"},
    {Kind::TouchMove, "touch_move"},
    {Kind::TouchUp, "touch_up"},
    {Kind::TouchCancel, "touch_cancel"},
}};
// A kind added to the count without a row here would leave an empty last row and stop the build.
// The order of the rows before the last has to be kept by hand.
static_assert(kEventNames.back().first == Kind::TouchCancel, "every report kind has a name, in order");

// ReadObject demands all of these and refuses others, so a member added to the written JSON must
// be added here too, or Parse would reject the lines ToLine makes.
constexpr std::array<std::string_view, 5> kMembers = {"frame", "event", "code", "x", "y"};

bool IsKey(Kind kind) {
  return kind == Kind::KeyDown || kind == Kind::KeyUp;
}

// The member `name` as an integer in [min, max]; false, with the reason, otherwise.
bool ReadInt(const engine::VariantDict& object, std::string_view name, std::int64_t min, std::int64_t max,
             int& out, std::string& error) {
  // Relies on ReadObject having found the member already; there is no handling of a missing one
  // here.
  const engine::Variant& value = object.at(name);
  std::int64_t number = 0;
  double exact = 0;
  // The test on the double refuses NaN, infinities and fractions: 3.5 fails because its floor is
  // 3. The value itself is then taken as a 64-bit integer, so the range check below happens before
  // any narrowing.
  const bool integral = value.TryToDouble(exact) && std::isfinite(exact) && std::floor(exact) == exact &&
                        value.TryToInt64(number);
  if (!integral || number < min || number > max) {
    error = "\"" + std::string(name) + "\" must be a whole number from " + std::to_string(min) + " to " +
            std::to_string(max) + ", not " + value.ToString();
    return false;
  }
  // The ranges Parse passes lie within int, so the cast loses nothing.
  out = static_cast<int>(number);
  return true;
}

bool ReadFloat(const engine::VariantDict& object, std::string_view name, float& out, std::string& error) {
  double number = 0;
  // Finiteness is tested after narrowing to float: 1e39 is a finite double but becomes infinity as
  // an IEEE float, so it is refused.
  if (!object.at(name).TryToDouble(number) || !std::isfinite(static_cast<float>(number))) {
    error = "\"" + std::string(name) + "\" must be a finite number, not " + object.at(name).ToString();
    return false;
  }
  out = static_cast<float>(number);
  return true;
}

// The line's value as an object holding exactly the record's members; none, with the reason, otherwise.
const engine::VariantDict* ReadObject(const engine::Variant& value, std::string& error) {
  // The returned pointer refers into the value, which must outlive it; Parse keeps the value in a
  // local for that reason.
  const auto* object = value.TryGet<engine::VariantDict>();
  if (!object) {
    error = "not a JSON object";
    return nullptr;
  }
  for (std::string_view member : kMembers) {
    if (!object->contains(member)) {
      error = "no \"" + std::string(member) + "\"";
      return nullptr;
    }
  }
  // With every required member present, refusing unknown names leaves exactly the expected set, in
  // whatever order the line gives them.
  for (const auto& [name, member] : *object) {
    if (std::find(kMembers.begin(), kMembers.end(), name) == kMembers.end()) {
      error = "unknown member \"" + name + "\"";
      return nullptr;
    }
  }
  return object;
}

}  // namespace

InputRecord InputRecord::From(int frame, const engine::InputState::Report& report) {
  InputRecord record;
  record.frame = frame;
  record.event = std::string(EventName(report.kind));
  record.code = report.code;
  record.x = report.position.x;
  record.y = report.position.y;
  return record;
}

std::string_view InputRecord::EventName(Kind kind) {
  return kEventNames[static_cast<std::size_t>(kind)].second;
}

std::optional<Kind> InputRecord::EventKind(std::string_view name) {
  for (const auto& [kind, eventName] : kEventNames) {
    if (eventName == name) return kind;
  }
  return std::nullopt;
}

engine::InputState::Report InputRecord::ToReport() const {
  return {EventKind(event).value_or(Kind::MouseMove), code, engine::Vector2(x, y)};
}

std::string InputRecord::ToLine() const {
  return JsonConvert::SerializeObject(*this);
}

std::optional<InputRecord> InputRecord::Parse(std::string_view line, std::string& error) {
  // The reader stops after the first value; a record is the whole line, so anything after it is a fault.
  const std::size_t last = line.find_last_not_of(" \t\r");
  // A blank line has no last character and must be caught before the index is used. Trailing
  // carriage returns were skipped above, so lines from a file with CRLF endings are accepted.
  if (last == std::string_view::npos || line[last] != '}') {
    error = "not a JSON object";
    return std::nullopt;
  }
  engine::Variant value;
  // Malformed text makes the reader throw; the exception stops here and becomes the error text, so
  // the caller only has to test for none.
  try {
    value = JsonConvert::DeserializeObject(line, JSONParser::objectType());
  } catch (const std::exception& fault) {
    error = std::string("unreadable JSON (") + fault.what() + ")";
    return std::nullopt;
  }
  const engine::VariantDict* object = ReadObject(value, error);
  if (!object) return std::nullopt;

  InputRecord record;
  const auto* event = object->at("event").TryGet<std::string>();
  // An event that is not a string yields no kind and so gets the same error as an unknown name.
  const std::optional<Kind> kind = event ? EventKind(*event) : std::nullopt;
  if (!kind) {
    error = "\"event\" must name an input event, not " + object->at("event").ToString();
    return std::nullopt;
  }
  record.event = *event;
  constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
  // The range depends on the event, which is why the kind is resolved first. Key events take codes
  // from 1 to KeyCodeCount - 1; for mouse and touch events the whole int range is accepted,
  // negatives included.
  const std::int64_t codeMin = IsKey(*kind) ? 1 : std::numeric_limits<int>::min();
  const std::int64_t codeMax = IsKey(*kind) ? engine::KeyCodeCount - 1 : kIntMax;
  // The checks stop at the first failure, so the error names the first bad member in the order
  // frame, code, x, y.
  if (!ReadInt(*object, "frame", 1, kIntMax, record.frame, error) ||
      !ReadInt(*object, "code", codeMin, codeMax, record.code, error) ||
      !ReadFloat(*object, "x", record.x, error) || !ReadFloat(*object, "y", record.y, error))
    return std::nullopt;
  return record;
}

}  // namespace tapfit
