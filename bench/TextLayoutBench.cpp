// A 200-character label laid out again with every glyph already in the atlas (what a label costs each
// frame it is redrawn), in Latin and in Cyrillic, with its allocations counted.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/font/Font.h"
#include "engine/font/GlyphAtlas.h"
#include "engine/font/TextLayout.h"
#include "engine/log/Log.h"
#include "support/CountingLoop.h"

namespace {

// Climbs from the executable's folder towards the root and takes the first folder that holds the
// font. If the executable's path can't be resolved or no folder matches, the relative path is
// returned unchecked, and the caller finds out when loading fails.
std::filesystem::path ShippedFont() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
  for (std::filesystem::path dir = exe.parent_path(); !error && !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::is_regular_file(dir / "assets/Fonts/DejaVuSans.ttf"))
      return dir / "assets/Fonts/DejaVuSans.ttf";
    // The parent of the root is the root itself, so without this stop the climb would never end.
    if (dir == dir.root_path()) break;
  }
  return "assets/Fonts/DejaVuSans.ttf";
}

// `words` repeated to 200 code points.
std::string Label(const std::string& words) {
  std::string label;
  std::size_t points = 0;
  // Copies bytes but counts code points. The index wraps at the end of the phrase, which must not
  // be empty because of the remainder.
  for (std::size_t i = 0; points < 200; i = (i + 1) % words.size()) {
    label += words[i];
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: in the two-byte letter
    // D0 9D, D0 masks to C0 and counts, 9D masks to 80 and does not.
    if ((static_cast<unsigned char>(words[i]) & 0xC0) != 0x80) ++points;
  }
  return label;
}

void LayoutLabel(benchmark::State& state, const std::string& words) {
  engine::Log::SetConsoleEnabled(false);
  const std::unique_ptr<engine::Font> font = engine::Font::FromFile(ShippedFont());
  // The return is needed as well: SkipWithError only marks the run as failed, and the code below
  // would go on with a null font.
  if (!font) {
    state.SkipWithError("no shipped font");
    return;
  }
  engine::GlyphAtlas atlas;
  engine::TextLayout layout;
  const std::string text = Label(words);
  const engine::TextLayoutSettings settings{
      .fontSize = 28, .rect = {0, 0, 480, 400}, .alignment = engine::TextAnchor::MiddleCenter};
  engine::LayoutText(font.get(), atlas, text, settings, layout);  // fills the atlas and the layout's storage
  bench::CountingLoop(state, "allocs/layout", [&] {
    engine::LayoutText(font.get(), atlas, text, settings, layout);
    benchmark::DoNotOptimize(layout.quads.data());
  });
  state.counters["lines"] = layout.lineCount;
  // Each iteration lays out 200 characters, so the reported item rate is characters per second.
  state.SetItemsProcessed(state.iterations() * 200);
}

void BM_TextLayout200Latin(benchmark::State& state) {
  LayoutLabel(state, "Tap to stop the block right above its target. ");
}

void BM_TextLayout200Cyrillic(benchmark::State& state) {
  // The phrase has 40 code points, so the label is exactly five repeats and ends on the one-byte
  // space.
  LayoutLabel(state, "Нажми, чтобы остановить блок над целью. ");
}

}  // namespace

BENCHMARK(BM_TextLayout200Latin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextLayout200Cyrillic)->Unit(benchmark::kMicrosecond);
