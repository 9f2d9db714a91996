/*
 * Turns reports that arrive at arbitrary moments into one steady picture per frame. Report calls
 * append to pending_ or pendingText_; BeginFrame then clears the last frame's changes, applies
 * what it can and leaves the rest queued. Keys and mouse buttons share the keys_ table, while
 * touches_ and frameStartPositions_ must stay matched index for index. Key, touch and text queries
 * check reset_, which hides the state without altering it.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int MouseKeyBase = static_cast<int>(KeyCode::Mouse0);

bool IsEnding(TouchPhase phase) {
  return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

bool IsValidButton(int button) {
  return button >= 0 && button < InputState::MouseButtonCount;
}

}  // namespace

// Index 0 is rejected along with negatives, which is why ReleaseAll starts at 1.
bool InputState::IsValidKey(KeyCode key) {
  int index = static_cast<int>(key);
  return index > 0 && index < KeyCodeCount;
}

// The observer runs at once, not at BeginFrame, when the event is already in pending_. Typed text
// goes to pendingText_ instead, so the observer does not see it.
void InputState::Queue(EventKind kind, int code, Vector2 position) {
  const Event event{kind, code, position};
  pending_.push_back(event);
  if (observer_) observer_(event);
}

bool InputState::Replay(const Report& report) {
  const bool isKey = report.kind == ReportKind::KeyDown || report.kind == ReportKind::KeyUp;
  // ApplyKey indexes keys_ without a check, so a bad key code has to be stopped before it is
  // queued.
  if (isKey && !IsValidKey(static_cast<KeyCode>(report.code))) return false;
  Queue(report.kind, report.kind == ReportKind::MouseMove ? 0 : report.code, report.position);
  return true;
}

void InputState::PressKey(KeyCode key) {
  if (IsValidKey(key)) Queue(EventKind::KeyDown, static_cast<int>(key));
}

void InputState::ReleaseKey(KeyCode key) {
  if (IsValidKey(key)) Queue(EventKind::KeyUp, static_cast<int>(key));
}

void InputState::PressMouseButton(int button) {
  if (!IsValidButton(button)) {
    Log::Warning("Input: ignored press of unknown mouse button " + std::to_string(button));
    return;
  }
  // Buttons are stored as keys: button 2 becomes index Mouse0 + 2, so ApplyKey and AnyKey need no
  // mouse case.
  Queue(EventKind::KeyDown, MouseKeyBase + button);
}

void InputState::ReleaseMouseButton(int button) {
  if (!IsValidButton(button)) {
    Log::Warning("Input: ignored release of unknown mouse button " + std::to_string(button));
    return;
  }
  Queue(EventKind::KeyUp, MouseKeyBase + button);
}

void InputState::SetMousePosition(Vector2 position) {
  Queue(EventKind::MouseMove, 0, position);
}

void InputState::TouchDown(int fingerId, Vector2 position) {
  Queue(EventKind::TouchDown, fingerId, position);
}

void InputState::TouchMove(int fingerId, Vector2 position) {
  Queue(EventKind::TouchMove, fingerId, position);
}

void InputState::TouchUp(int fingerId, Vector2 position) {
  Queue(EventKind::TouchUp, fingerId, position);
}

void InputState::TouchCancel(int fingerId) {
  Queue(EventKind::TouchCancel, fingerId);
}

void InputState::ReleaseAll() {
  // Releases of keys that turn out not to be held are ignored when applied, so queue them all.
  for (int index = 1; index < KeyCodeCount; ++index)
    Queue(EventKind::KeyUp, index);
  // Gathered before any cancel is queued, since Queue appends to pending_ and could invalidate the
  // loop over it. Fingers whose down is still pending count too; their cancel takes effect a frame
  // after Began.
  std::vector<int> fingers;
  for (const Touch& touch : touches_)
    fingers.push_back(touch.fingerId);
  for (const Event& event : pending_) {
    if (event.kind == EventKind::TouchDown) fingers.push_back(event.code);
  }
  // std::unique drops only neighbouring duplicates, hence the sort: fingers 4, 2, 4 become 2, 4
  // and each gets one cancel.
  std::sort(fingers.begin(), fingers.end());
  fingers.erase(std::unique(fingers.begin(), fingers.end()), fingers.end());
  for (int finger : fingers)
    Queue(EventKind::TouchCancel, finger);
}

void InputState::TypeText(std::string_view utf8) {
  if (utf8.empty()) return;
  pendingText_.push_back({KeyCode::None, std::string(utf8)});
}

void InputState::PressTextKey(KeyCode key) {
  // None marks an entry of plain characters in TextInput, so it cannot stand for an editing key.
  if (key == KeyCode::None || !IsValidKey(key)) return;
  pendingText_.push_back({key, {}});
}

std::span<const TextInput> InputState::TextInputs() const {
  if (reset_) return {};
  return frameText_;
}

const std::string& InputState::InputString() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  return reset_ ? kNone : frameString_;
}

// The order matters. ApplyKey takes a set down or up flag as a change made this frame, so flags
// left over would hold a waiting release back forever. Touches are aged before the queue for the
// same reason, and deltas come last, once positions are final.
void InputState::BeginFrame() {
  reset_ = false;
  // The swap hands over the text and lets both vectors keep their storage; the clear then drops
  // the previous frame's entries. Unlike events, text is never held back for a further frame.
  frameText_.swap(pendingText_);
  pendingText_.clear();
  frameString_.clear();
  for (const TextInput& input : frameText_)
    frameString_ += input.text;
  for (ButtonState& key : keys_)
    key.down = key.up = false;
  PrepareTouches();
  ApplyQueue();
  FinishTouches();
}

// Touches that ended last frame leave; the rest start this frame as stationary where they were.
void InputState::PrepareTouches() {
  // Survivors slide down over the gaps, which keeps touch-down order: finger 3 Ended and finger 5
  // Moved leave just finger 5, now Stationary at index 0.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    if (IsEnding(touches_[i].phase)) continue;
    touches_[kept] = touches_[i];
    touches_[kept].phase = TouchPhase::Stationary;
    touches_[kept].deltaPosition = Vector2::Zero();
    ++kept;
  }
  touches_.resize(kept);
  frameStartPositions_.resize(kept);
  for (std::size_t i = 0; i < kept; ++i)
    frameStartPositions_[i] = touches_[i].position;
}

void InputState::ApplyQueue() {
  // Deferred events go back into pending_ in their old order, ahead of reports still to come. With
  // A down, A up, B down, A down queued, A and B go down this frame; the A up is refused and
  // blocks A, so the second A down waits behind it.
  applying_.swap(pending_);
  pending_.clear();
  blocked_.clear();
  for (const Event& event : applying_) {
    Source source = SourceOf(event);
    bool isBlocked = std::find(blocked_.begin(), blocked_.end(), source) != blocked_.end();
    if (!isBlocked && Apply(event)) continue;
    if (!isBlocked) blocked_.push_back(source);
    pending_.push_back(event);
  }
  applying_.clear();
}

InputState::Source InputState::SourceOf(const Event& event) {
  switch (event.kind) {
    case EventKind::KeyDown:
    case EventKind::KeyUp:
      // Codes from Mouse0 upward collapse to Mouse0, the source of moves too. A move reported
      // after a deferred click release therefore waits with it, and the pointer does not run ahead
      // of the click.
      return {false, std::min(event.code, MouseKeyBase)};
    case EventKind::MouseMove:
      return {false, MouseKeyBase};
    default:
      return {true, event.code};
  }
}

bool InputState::Apply(const Event& event) {
  switch (event.kind) {
    case EventKind::KeyDown:
      return ApplyKey(event.code, true);
    case EventKind::KeyUp:
      return ApplyKey(event.code, false);
    case EventKind::MouseMove:
      mousePosition_ = event.position;
      return true;
    default:
      return ApplyTouch(event);
  }
}

bool InputState::ApplyKey(int index, bool pressed) {
  ButtonState& key = keys_[static_cast<std::size_t>(index)];
  // For a tap, the press sets held and down, so the release is refused here; the next BeginFrame
  // clears down and the release goes through.
  if (pressed ? key.up : key.down) return false;  // the opposite change already happened this frame
  if (key.held == pressed) return true;           // repeat or stray report
  key.held = pressed;
  (pressed ? key.down : key.up) = true;
  return true;
}

// True means the event is used up, even when it had no effect. Finger 3 down and up between two
// frames gives Began in the first; in the next it starts Stationary, and the waiting up makes it
// Ended.
bool InputState::ApplyTouch(const Event& event) {
  Touch* touch = FindTouch(event.code);
  if (!touch) {
    if (event.kind != EventKind::TouchDown) return true;  // a finger we never saw touch down
    touches_.push_back({event.code, event.position, Vector2::Zero(), TouchPhase::Began, 1});
    // Pushed together with the touch to keep the vectors parallel; a start equal to the position
    // gives a new touch a zero delta.
    frameStartPositions_.push_back(event.position);
    return true;
  }
  // Began and Ended must each own a frame, so anything after either waits.
  if (touch->phase == TouchPhase::Began || IsEnding(touch->phase)) return false;
  switch (event.kind) {
    case EventKind::TouchDown:
    case EventKind::TouchMove:
      touch->position = event.position;
      touch->phase = TouchPhase::Moved;
      break;
    case EventKind::TouchUp:
      touch->position = event.position;
      touch->phase = TouchPhase::Ended;
      break;
    default:
      // A cancel carries no position, so the last known one stays.
      touch->phase = TouchPhase::Canceled;
      break;
  }
  return true;
}

void InputState::FinishTouches() {
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    Touch& touch = touches_[i];
    Vector2 start = frameStartPositions_[i];
    bool moved = touch.position.x != start.x || touch.position.y != start.y;
    // Moves within a frame are judged by their net effect: x going 10, 14, 17 gives a delta of 7,
    // while 10, 14, 10 ends as Stationary. Ended and Canceled keep their phase whatever the delta.
    if (touch.phase == TouchPhase::Moved && !moved) touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = touch.position - start;
  }
}

// The pointer aims into touches_, so it must not be kept past a push_back or resize.
Touch* InputState::FindTouch(int fingerId) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
  return it == touches_.end() ? nullptr : &*it;
}

void InputState::ResetInputAxes() {
  reset_ = true;
}

const InputState::ButtonState* InputState::KeyState(KeyCode key) const {
  // One null covers both a reset frame and an invalid key, and the callers read it as false.
  if (reset_ || !IsValidKey(key)) return nullptr;
  return &keys_[static_cast<std::size_t>(key)];
}

bool InputState::GetKey(KeyCode key) const {
  const ButtonState* state = KeyState(key);
  return state && state->held;
}

bool InputState::GetKeyDown(KeyCode key) const {
  const ButtonState* state = KeyState(key);
  return state && state->down;
}

bool InputState::GetKeyUp(KeyCode key) const {
  const ButtonState* state = KeyState(key);
  return state && state->up;
}

bool InputState::GetMouseButton(int button) const {
  // The button is checked first because KeyState checks only against the whole table, where Mouse0
  // + 3 could still be a valid index.
  return IsValidButton(button) && GetKey(static_cast<KeyCode>(MouseKeyBase + button));
}

bool InputState::GetMouseButtonDown(int button) const {
  return IsValidButton(button) && GetKeyDown(static_cast<KeyCode>(MouseKeyBase + button));
}

bool InputState::GetMouseButtonUp(int button) const {
  return IsValidButton(button) && GetKeyUp(static_cast<KeyCode>(MouseKeyBase + button));
}

bool InputState::AnyKey() const {
  return !reset_ && std::any_of(keys_.begin(), keys_.end(), [](const ButtonState& key) { return key.held; });
}

bool InputState::AnyKeyDown() const {
  return !reset_ && std::any_of(keys_.begin(), keys_.end(), [](const ButtonState& key) { return key.down; });
}

int InputState::TouchCount() const {
  return static_cast<int>(Touches().size());
}

Touch InputState::GetTouch(int index) const {
  // Goes through Touches, so after ResetInputAxes every index is out of range and logs the error.
  std::span<const Touch> touches = Touches();
  if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) {
    Log::Error("Input: touch index " + std::to_string(index) + " is out of range (" +
               std::to_string(touches.size()) + " touches)");
    return Touch{};
  }
  return touches[static_cast<std::size_t>(index)];
}

std::span<const Touch> InputState::Touches() const {
  if (reset_) return {};
  return touches_;
}

}  // namespace engine
