#pragma once
// A one-line text box. A press on it selects it for the keyboard (the UI input module's selection); while
// it is focused, the frame's text input (InputState::TextInputs) edits the text at the caret: characters
// are inserted (those the content type refuses are dropped), Backspace and Delete remove the selection or
// one character, Left and Right move the caret (with Shift held they grow the selection), Return ends the
// edit. A press elsewhere ends it too. Focusing selects the whole text, so typing replaces it.
//
// The caret and the selection are counted in characters (UTF-8 sequences, never split). OnValueChanged
// reports every change of the text, OnEndEdit the text when an edit ends. The text component shows the
// text (the placeholder shows while it is empty).

#include <string>

#include "engine/base/Ref.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/Text.h"

namespace engine {

// What the field accepts while typing. IntegerNumber: digits, with a minus first; DecimalNumber: also one
// decimal separator ('.' or the culture's); Alphanumeric: letters and digits of ASCII.
enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };
REFLECT_ENUM(InputContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric)

class InputField : public Behaviour,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IPointerClickHandler {
 public:
  Event<const std::string&>& OnValueChanged() { return onValueChanged_; }
  Event<const std::string&>& OnEndEdit() { return onEndEdit_; }

  const std::string& GetText() const { return text; }
  // Written as given (cut at the character limit), reported through OnValueChanged when it changes; the
  // caret goes to the end.
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);

  InputContentType ContentType() const { return contentType; }
  void SetContentType(InputContentType type) { contentType = type; }
  // 0: no limit.
  int CharacterLimit() const { return characterLimit; }
  void SetCharacterLimit(int limit) { characterLimit = limit < 0 ? 0 : limit; }
  bool Interactable() const { return interactable; }
  void SetInteractable(bool on) { interactable = on; }

  bool IsFocused() const { return focused_; }
  // Focuses without a press (selects the field); DeactivateInputField ends the edit.
  void ActivateInputField();
  void DeactivateInputField();

  // Characters before the caret, and the other end of the selection (equal: nothing selected).
  int CaretPosition() const { return caret_; }
  void SetCaretPosition(int position);
  int SelectionAnchorPosition() const { return anchor_; }
  void SetSelectionAnchorPosition(int position);
  std::string SelectedText() const;

  void OnSelect(const PointerEventData& eventData) override;
  void OnDeselect(const PointerEventData& eventData) override;
  void OnPointerClick(const PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Focus();
  void EndEdit();
  void Insert(std::string_view typed);
  void Erase(bool forward);
  void MoveCaret(int step, bool extend);
  bool DeleteSelection();
  bool Accepts(std::string_view character, int at) const;
  int Length() const;
  void Write(std::string value, bool notify);
  void UpdateLabel() const;

  std::string text;
  InputContentType contentType = InputContentType::Standard;
  int characterLimit = 0;
  bool interactable = true;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;

  Event<const std::string&> onValueChanged_;
  Event<const std::string&> onEndEdit_;
  bool focused_ = false;
  int caret_ = 0;
  int anchor_ = 0;

  REFLECT_DERIVED(InputField, Behaviour, FIELD(text, attr::SerializeField),
                  FIELD(contentType, attr::SerializeField), FIELD(characterLimit, attr::SerializeField),
                  FIELD(interactable, attr::SerializeField), FIELD(textComponent, attr::SerializeField),
                  FIELD(placeholder, attr::SerializeField))
};

}  // namespace engine
