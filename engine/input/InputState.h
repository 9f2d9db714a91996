#pragma once
// Keys, mouse and touches as the current frame sees them. The platform layer (or a test) reports
// changes as they happen; they queue until BeginFrame, which the engine calls at the start of each
// frame, so every query gives the same answer throughout a frame.
//
// No change is lost to frame granularity: when a report contradicts a change the same key, button or
// finger already made this frame (released after being pressed, lifted after touching down), it and
// every later report for that key, the mouse or that finger wait for the next frame. A tap that goes
// down and up between two frames therefore shows one frame as down (Began) and the next as up (Ended).
//
// Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

// One entry of the text typed in a frame: characters (UTF-8, `key` None) or an editing key pressed, repeats
// included (Backspace, Delete, Return, the arrows; Home and End are not keys here).
struct TextInput {
  KeyCode key = KeyCode::None;
  std::string text;
};

class InputState {
 public:
  static constexpr int MouseButtonCount = 3;  // 0 left, 1 right, 2 middle

  // One report as the calls below queue it, for recording input and playing it back.
  enum class ReportKind : std::uint8_t {
    KeyDown,
    KeyUp,
    MouseMove,
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel
  };
  static constexpr int ReportKindCount = 7;
  struct Report {
    ReportKind kind;
    int code;  // key code index (a mouse button b is Mouse0 + b), or finger id; 0 for a mouse move
    Vector2 position;
  };
  using ReportObserver = std::function<void(const Report&)>;

  // Sees every report as it is queued, the ones Replay makes included; an empty observer stops it.
  void SetReportObserver(ReportObserver observer) { observer_ = std::move(observer); }
  // Queues `report` again, as the call that made it did; false (nothing queued) for a key code outside
  // the key table.
  bool Replay(const Report& report);

  // Reports, applied at the next BeginFrame. Pressing a held key or releasing a released one is ignored.
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  void PressMouseButton(int button);
  void ReleaseMouseButton(int button);
  void SetMousePosition(Vector2 position);
  // A down for a finger already on the screen counts as a move; reports for unknown fingers are ignored.
  void TouchDown(int fingerId, Vector2 position);
  void TouchMove(int fingerId, Vector2 position);
  void TouchUp(int fingerId, Vector2 position);
  void TouchCancel(int fingerId);
  // Reports the release of every held key and button and cancels every touch, for when the
  // application loses focus and the matching releases will never arrive.
  void ReleaseAll();
  // Text input, in the order typed: what the platform's text events give (already composed into
  // characters) and the editing keys among them. Applied at the next BeginFrame like the rest.
  void TypeText(std::string_view utf8);
  void PressTextKey(KeyCode key);

  void BeginFrame();

  // For the rest of this frame every key and button reads released and not pressed, and no touch
  // is on the screen. The next frame shows the real state again (a key still held reads held).
  void ResetInputAxes();
  bool IsReset() const { return reset_; }

  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;  // went down this frame
  bool GetKeyUp(KeyCode key) const;    // went up this frame
  // Out-of-range buttons read false.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  // Any key or mouse button held / went down this frame.
  bool AnyKey() const;
  bool AnyKeyDown() const;

  // Pixels, origin lower-left; not cleared by ResetInputAxes.
  Vector2 MousePosition() const { return mousePosition_; }

  int TouchCount() const;
  // Touches in the order they touched down. An index out of range logs an error and gives a default Touch.
  Touch GetTouch(int index) const;
  std::span<const Touch> Touches() const;

  // This frame's text input in order, and its characters alone; empty after ResetInputAxes.
  std::span<const TextInput> TextInputs() const;
  const std::string& InputString() const;

 private:
  using EventKind = ReportKind;
  using Event = Report;
  // What a report belongs to: a single key, the mouse (buttons and position together), or one finger.
  struct Source {
    bool isTouch;
    int code;  // key code index (every mouse key shares Mouse0's), or finger id
    bool operator==(const Source&) const = default;
  };
  struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
  };

  static Source SourceOf(const Event& event);
  static bool IsValidKey(KeyCode key);
  const ButtonState* KeyState(KeyCode key) const;

  void Queue(EventKind kind, int code, Vector2 position = {});
  void PrepareTouches();
  void ApplyQueue();
  // False when the event contradicts a change made this frame and must wait for the next one.
  bool Apply(const Event& event);
  bool ApplyKey(int index, bool pressed);
  bool ApplyTouch(const Event& event);
  void FinishTouches();
  Touch* FindTouch(int fingerId);

  std::array<ButtonState, KeyCodeCount> keys_{};
  Vector2 mousePosition_;
  std::vector<Touch> touches_;
  std::vector<Vector2> frameStartPositions_;  // parallel to touches_: where each was last frame

  std::vector<Event> pending_;
  std::vector<Event> applying_;  // kept to reuse its storage each frame
  std::vector<Source> blocked_;
  std::vector<TextInput> pendingText_;
  std::vector<TextInput> frameText_;
  std::string frameString_;
  bool reset_ = false;
  ReportObserver observer_;
};

}  // namespace engine
