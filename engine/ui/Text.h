#pragma once
// A UI label: a text drawn in the graphic's colour at a font size, placed in its rectangle by an
// alignment.

#include <string>

#include "engine/font/TextAnchor.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  const std::string& GetText() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  int FontSize() const { return fontSize; }
  // Sizes below 1 are logged and read as 1.
  void SetFontSize(int size);
  TextAnchor Alignment() const { return alignment; }
  void SetAlignment(TextAnchor value) { alignment = value; }

 private:
  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;

  REFLECT_DERIVED(Text, Graphic, FIELD(text, attr::SerializeField), FIELD(fontSize, attr::SerializeField),
                  FIELD(alignment, attr::SerializeField))
};

}  // namespace engine
