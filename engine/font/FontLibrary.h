#pragma once
// The running engine's fonts and the one glyph atlas they share: "<DataPath>/Fonts/<name>.ttf", loaded on
// first use. The renderer draws every label from this atlas, so it keeps one set of page textures.
//
//   engine::FontLibrary& fonts = engine::FontLibrary::Instance();
//   fonts.Layout(engine::FontLibrary::kDefaultFont, "Уровень 3", settings, layout);

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/EngineModule.h"
#include "engine/font/Font.h"
#include "engine/font/GlyphAtlas.h"
#include "engine/font/TextLayout.h"

namespace engine {

class FontLibrary : public EngineModule {
 public:
  static constexpr std::string_view kDefaultFont = "DejaVuSans";
  static constexpr std::string_view kBoldFont = "DejaVuSans-Bold";
  static constexpr std::string_view kFolder = "Fonts";

  // The module of the running engine, made on first use; throws InvalidOperationError without one.
  static FontLibrary& Instance();

  explicit FontLibrary(Engine& engine);
  ~FontLibrary() override;

  // The font `name` (file name without ".ttf"); nullptr when it is missing or broken, logged on the first
  // request only, so a label drawn every frame does not flood the log.
  const Font* Get(std::string_view name);
  GlyphAtlas& Atlas() { return atlas_; }

  // Lays `text` out in the font `name` (see LayoutText); empty when the font is missing.
  void Layout(std::string_view name, std::string_view text, const TextLayoutSettings& settings,
              TextLayout& out);

 private:
  // Declared before the atlas, which holds glyphs of them; the atlas goes first.
  std::vector<std::pair<std::string, std::unique_ptr<Font>>> fonts_;  // nullptr: tried and missing
  GlyphAtlas atlas_;
};

}  // namespace engine
