#pragma once
// One recorded input report: the frame whose start applies it, and the report as InputState queued it.
// A record is one JSON object on a line of its own, every member always written:
//
//   {"frame":12,"event":"touch_down","code":0,"x":540,"y":960}
//
// "event" is key_down, key_up, mouse_move, touch_down, touch_move, touch_up or touch_cancel; "code" is the
// finger id of a touch, the key code of a key (a mouse button b is Mouse0 + b) and 0 for a mouse move;
// "x" and "y" are screen pixels from the lower-left corner, written so that they read back exactly.

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputState.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class InputRecord {
 public:
  int frame = 0;  // 1 for the first frame
  std::string event;
  int code = 0;
  float x = 0.0f;
  float y = 0.0f;

  static InputRecord From(int frame, const engine::InputState::Report& report);
  static std::string_view EventName(engine::InputState::ReportKind kind);
  // The kind named `name`, or none for a name that is not one.
  static std::optional<engine::InputState::ReportKind> EventKind(std::string_view name);

  // The report again; only for a record whose event names a kind (Parse makes no other).
  engine::InputState::Report ToReport() const;
  // The record's line, without its line feed.
  std::string ToLine() const;
  // The record on `line`; none, with the reason in `error`, for a line that is not a whole record.
  static std::optional<InputRecord> Parse(std::string_view line, std::string& error);

  REFLECT(InputRecord, FIELD(frame), FIELD(event), FIELD(code), FIELD(x), FIELD(y))
};

}  // namespace tapfit
