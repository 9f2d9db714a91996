/*
 * Edits a one-line UTF-8 string, with the caret and anchor counted in characters and turned into
 * byte offsets just before the string is touched. Focus comes from the module's selection, a click
 * or ActivateInputField; while it lasts, Update feeds the frame's text entries in order to Insert,
 * Erase and MoveCaret. Typed characters must pass Accepts, while text set from code goes through
 * Write and is only cut to the limit. Caret, anchor and label are brought up to date before
 * listeners hear of a change, since a listener may call back into the field.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/input/InputState.h"
#include "engine/text/Culture.h"
#include "engine/ui/UIInputModule.h"

namespace engine {
namespace {

// UTF-8 continuation bytes have the top bits 10: "é" is C3 A9, and A9 & C0 gives 80, so only C3
// counts as a character start.
bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

int CharCount(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

// The byte offset of character `index` (clamped to the end).
std::size_t ByteOffset(std::string_view text, int index) {
  std::size_t at = 0;
  // Only lead bytes advance `seen`. In "aéb" (61 C3 A9 62) index 2 skips A9 and returns offset 3.
  for (int seen = 0; at < text.size(); ++at) {
    if (IsContinuation(text[at])) continue;
    if (seen++ == index) return at;
  }
  return text.size();
}

// The characters of `text` one by one.
template <class Visit>
void EachCharacter(std::string_view text, Visit&& visit) {
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = start + 1;
    while (end < text.size() && IsContinuation(text[end]))
      ++end;
    visit(text.substr(start, end - start));
    start = end;
  }
}

bool IsAsciiDigit(std::string_view c) {
  return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}

bool IsAsciiLetter(std::string_view c) {
  return c.size() == 1 && ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z'));
}

}  // namespace

void InputField::Awake() {
  caret_ = anchor_ = Length();
  UpdateLabel();
}

void InputField::OnDisable() {
  if (focused_) EndEdit();
}

int InputField::Length() const {
  return CharCount(text);
}

void InputField::SetText(std::string value) {
  Write(std::move(value), true);
}

void InputField::SetTextWithoutNotify(std::string value) {
  Write(std::move(value), false);
}

void InputField::Write(std::string value, bool notify) {
  // The cut falls on a character boundary, so a multi-byte character is kept whole or dropped
  // whole. The content type is not checked here.
  if (characterLimit > 0 && CharCount(value) > characterLimit)
    value.resize(ByteOffset(value, characterLimit));
  const bool changed = value != text;
  text = std::move(value);
  caret_ = anchor_ = Length();
  UpdateLabel();
  if (changed && notify) onValueChanged_.Raise(text);
}

void InputField::SetCaretPosition(int position) {
  // Moving the caret also drops the selection, so to select a range set the caret first and the
  // anchor second: in "hello", caret 4 then anchor 1 selects "ell".
  caret_ = anchor_ = std::clamp(position, 0, Length());
}

void InputField::SetSelectionAnchorPosition(int position) {
  anchor_ = std::clamp(position, 0, Length());
}

std::string InputField::SelectedText() const {
  const int from = std::min(caret_, anchor_);
  const int to = std::max(caret_, anchor_);
  const std::size_t begin = ByteOffset(text, from);
  return text.substr(begin, ByteOffset(text, to) - begin);
}

void InputField::ActivateInputField() {
  if (UIInputModule* module = UIInputModule::Existing();
      module && module->SelectedGameObject() != GetGameObject()) {
    module->SetSelectedGameObject(GetGameObject());  // selects, which focuses
    if (focused_) return;
  }
  // Reached when there is no module, when the object was already selected, or when selecting it
  // did not focus the field.
  Focus();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // The edit ends before the selection is cleared, so an OnDeselect caused by the clearing finds
  // the field unfocused and does not raise OnEndEdit a second time.
  EndEdit();
  UIInputModule* module = UIInputModule::Existing();
  if (module && module->SelectedGameObject() == GetGameObject()) module->SetSelectedGameObject(nullptr);
}

void InputField::OnSelect(const PointerEventData& /*eventData*/) {
  Focus();
}

void InputField::OnDeselect(const PointerEventData& /*eventData*/) {
  if (focused_) EndEdit();
}

void InputField::OnPointerClick(const PointerEventData& eventData) {
  // Catches a field that is selected but unfocused, such as one that was not interactable when it
  // was selected. A focused field keeps its caret and selection.
  if (eventData.button == PointerButton::Left && !focused_) Focus();
}

void InputField::Focus() {
  if (!interactable || !IsActiveAndEnabled() || focused_) return;
  focused_ = true;
  anchor_ = 0;
  caret_ = Length();
}

void InputField::EndEdit() {
  // Focus and selection are reset first, so a listener sees a finished edit and can focus the
  // field again.
  focused_ = false;
  anchor_ = caret_;
  onEndEdit_.Raise(text);
}

void InputField::Update() {
  if (!focused_) return;
  const InputState& input = Engine::Current().GetInput();
  const bool shift = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
  // Lives on the stack, so it can be tested after a listener has destroyed the field. It must be
  // tested before focused_, which is a member.
  const Ref<InputField> self(this);
  for (const TextInput& entry : input.TextInputs()) {
    if (!self || !focused_) return;  // a listener ended the edit or destroyed the field
    switch (entry.key) {
      case KeyCode::None:
        Insert(entry.text);
        break;
      case KeyCode::Backspace:
        Erase(false);
        break;
      case KeyCode::Delete:
        Erase(true);
        break;
      case KeyCode::LeftArrow:
        MoveCaret(-1, shift);
        break;
      case KeyCode::RightArrow:
        MoveCaret(1, shift);
        break;
      case KeyCode::Return:
        DeactivateInputField();
        break;
      default:
        break;
    }
  }
}

// Judges one character for position `at`, against the text with the selection already removed and
// earlier characters of the same entry already in.
bool InputField::Accepts(std::string_view character, int at) const {
  if (character == "\n" || character == "\r") return false;  // one line
  switch (contentType) {
    case InputContentType::Standard:
      return true;
    case InputContentType::Alphanumeric:
      return IsAsciiDigit(character) || IsAsciiLetter(character);
    case InputContentType::IntegerNumber:
      return IsAsciiDigit(character) || (character == "-" && at == 0 && text.find('-') == std::string::npos);
    case InputContentType::DecimalNumber: {
      if (IsAsciiDigit(character)) return true;
      if (character == "-") return at == 0 && text.find('-') == std::string::npos;
      const std::string& separator = Culture::Current().NumberFormat().decimalSeparator;
      const bool isSeparator = character == "." || character == separator;
      // Either kind of separator blocks a second one: typing "1.2.3" into an empty decimal field
      // leaves "1.23".
      return isSeparator && text.find('.') == std::string::npos && text.find(separator) == std::string::npos;
    }
  }
  return false;
}

void InputField::Insert(std::string_view typed) {
  // The selection goes first, so the room it frees counts towards the limit. With limit 5, typing
  // "abc" over the "ll" of "hello" gives "heo", then "heabo" with the caret at 4, and "c" is
  // dropped.
  const bool removed = DeleteSelection();
  std::string added;
  int at = caret_;
  int length = Length();
  EachCharacter(typed, [&](std::string_view character) {
    if (characterLimit > 0 && length >= characterLimit) return;
    // Checked against the text as it will be, so "--" or "1.2.3" never gets in.
    const std::size_t offset = ByteOffset(text, at);
    if (!Accepts(character, at)) return;
    text.insert(offset, character);
    added.append(character);
    ++at;
    ++length;
  });
  caret_ = anchor_ = at;
  UpdateLabel();
  // Typing only refused characters over a selection still deletes it, and that is reported; with
  // no selection nothing changed and nothing is raised.
  if (removed || !added.empty()) onValueChanged_.Raise(text);
}

bool InputField::DeleteSelection() {
  if (caret_ == anchor_) return false;
  const int from = std::min(caret_, anchor_);
  const std::size_t begin = ByteOffset(text, from);
  text.erase(begin, ByteOffset(text, std::max(caret_, anchor_)) - begin);
  caret_ = anchor_ = from;
  return true;
}

void InputField::Erase(bool forward) {
  bool changed = DeleteSelection();
  if (!changed) {
    // In "abc" with the caret at 1, Backspace removes character 0 and Delete character 1.
    // Backspace at the start gives -1 and Delete at the end gives Length(); both fail the test
    // below and raise nothing.
    const int from = forward ? caret_ : caret_ - 1;
    if (from >= 0 && from < Length()) {
      const std::size_t begin = ByteOffset(text, from);
      text.erase(begin, ByteOffset(text, from + 1) - begin);
      caret_ = anchor_ = from;
      changed = true;
    }
  }
  if (!changed) return;
  UpdateLabel();
  onValueChanged_.Raise(text);
}

void InputField::MoveCaret(int step, bool extend) {
  if (!extend && caret_ != anchor_) {
    // A plain arrow collapses the selection to its side.
    caret_ = anchor_ = step < 0 ? std::min(caret_, anchor_) : std::max(caret_, anchor_);
    return;
  }
  caret_ = std::clamp(caret_ + step, 0, Length());
  if (!extend) anchor_ = caret_;
}

void InputField::UpdateLabel() const {
  if (Text* label = textComponent.Get()) label->SetText(text);
  if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text.empty());
}

}  // namespace engine
