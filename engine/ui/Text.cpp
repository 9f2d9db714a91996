/*
 * Stores a font size of at least 1: SetFontSize(-3) warns and stores 1.
 */
#include "engine/ui/Text.h"

#include "engine/log/Log.h"

namespace engine {

void Text::SetFontSize(int size) {
  if (size < 1) {
    Log::Warning("Text: font size " + std::to_string(size) + " read as 1.", this);
    size = 1;
  }
  fontSize = size;
}

}  // namespace engine
