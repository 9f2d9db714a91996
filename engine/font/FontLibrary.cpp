/*
 * Maps font names to loaded fonts and lays out text with them against one shared atlas. Get
 * searches the list, loads on a miss and records the outcome, and Layout passes what Get returns
 * to LayoutText.
 */
#include "engine/font/FontLibrary.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// A plain file name: no folder part, so a name from a template cannot reach outside the fonts folder.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

FontLibrary& FontLibrary::Instance() {
  return Engine::Current().Module<FontLibrary>();
}

FontLibrary::FontLibrary(Engine& /*engine*/) {}

FontLibrary::~FontLibrary() = default;

const Font* FontLibrary::Get(std::string_view name) {
  // An entry holding nullptr matches too, so a failed name is neither tried nor logged again.
  for (const auto& [known, font] : fonts_) {
    if (known == name) return font.get();
  }
  std::unique_ptr<Font> font;
  if (!IsPlainName(name)) {
    Log::Error("FontLibrary: \"" + std::string(name) + "\" is not a font name; text in it lays out nothing.");
  } else {
    const std::filesystem::path folder = std::filesystem::path(Engine::Current().GetApplication().DataPath());
    font = Font::FromFile(folder / kFolder / (std::string(name) + ".ttf"));
  }
  fonts_.emplace_back(std::string(name), std::move(font));
  // The pointer is to the heap-allocated Font, so it stays valid when the vector grows and moves
  // its entries.
  return fonts_.back().second.get();
}

void FontLibrary::Layout(std::string_view name, std::string_view text, const TextLayoutSettings& settings,
                         TextLayout& out) {
  LayoutText(Get(name), atlas_, text, settings, out);
}

}  // namespace engine
