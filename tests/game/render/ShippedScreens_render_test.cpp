// The shipped screens drawn offscreen as a player sees them, through the real UI input: the start screen
// over its running level, the game screen while the progress bar fills, and the win screen with its
// celebration. Each is checked by pixels a broken renderer would get wrong; the PNGs stay in the build
// folder (start-screen.png, game-screen.png, win-screen.png).

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/content/GuiScreenType.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/particles/ParticleBursts.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/passes/EffectsRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/Level.h"
#include "gui/GuiBaseScreen.h"
#include "support/EngineTest.h"
#include "support/OffscreenRender.h"
#include "support/RecordingJavaRuntime.h"
#include "support/ShippedGame.h"

namespace shipped_screens_render_test {
namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Rect;
using tapfit::GuiScreenType;

// Plays the game by taps up to the screen under test, then judges a frame by the share of matching
// pixels in a rectangle, the number of distinct colours and the shade at chosen points. Expected
// colours and rectangles are read from the live objects, so the checks follow the assets. Reaching
// the game screen has to come before placing objects, because placing reads the current level. UI
// rectangles count y from the bottom and bitmap rows count from the top, so UI positions are
// flipped before a pixel is read, while projected points are used as they come.
bool Near(Color32 pixel, Color colour, int tolerance) {
  // The colour's 0 to 1 channel is cut down to a whole number: 0.5 becomes 127, so a tolerance of
  // 24 accepts 103 to 151. Alpha is not compared.
  auto close = [tolerance](int a, float b) { return std::abs(a - static_cast<int>(b * 255)) <= tolerance; };
  return close(pixel.r, colour.r) && close(pixel.g, colour.g) && close(pixel.b, colour.b);
}

// The share of pixels inside `rect` (screen pixels, lower-left origin) that `match` accepts.
template <class Match>
float Share(const engine::Bitmap& image, const Rect& rect, Match match) {
  int hits = 0, all = 0;
  for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
      // Pixels off the image count neither as hits nor in the total, so a partly visible rect is
      // judged by its visible part alone.
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
      ++all;
      if (match(image.At(x, image.height - 1 - y))) ++hits;
    }
  }
  // With no visible pixel the share is 0 instead of a division by zero, so a check for a minimum
  // share fails.
  return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
}

// Looks at every seventh pixel both ways, which for a 540 by 960 frame is 78 by 138 samples,
// enough to tell a scene from a flat fill.
std::size_t Colours(const engine::Bitmap& image) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < image.height; y += 7)
    for (int x = 0; x < image.width; x += 7) {
      const Color32 c = image.At(x, y);
      colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
    }
  return colours.size();
}

class ShippedScreensRenderTest : public testsupport::EngineTest {
 protected:
  // The members are already built when this seed is set, but no test has started the game yet.
  ShippedScreensRenderTest() { engine::Random::InitState(7); }

  // Null when the screen or the path under it is missing, so callers assert the result before use.
  // A slash in the path steps down to a child, as in "Progress/Fill".
  GameObject* Part(GuiScreenType type, const char* path) {
    tapfit::GuiBaseScreen* screen = game.ScreenOf(type);
    if (!screen) return nullptr;
    engine::Transform* found = screen->GetTransform()->Find(path);
    return found ? found->GetGameObject() : nullptr;
  }

  // The floor's top, near its front edge (or nearer its middle when the camera has come closer), where
  // nothing of the level stands.
  void ExpectFloor(const engine::Bitmap& image) {
    const engine::Transform* root = game.CurrentLevel()->GetTransform();
    for (int i = 0; i < root->ChildCount(); ++i) {
      GameObject* child = root->GetChild(i)->GetGameObject();
      if (!child->CompareTag("LevelFloor")) continue;
      const engine::Transform* floor = child->GetTransform();
      const engine::Vector3 size = floor->LossyScale();
      engine::Vector2 at;
      // Tries points from the front edge towards the middle: on a floor 10 deep they lie 4.2, 3
      // and 2 units in front of its centre, at the height of its top. The first one at least 4
      // pixels inside the image wins; if none is, the last one is used.
      for (float front : {0.42f, 0.3f, 0.2f}) {
        at = render.Project(floor->Position() + engine::Vector3(0, size.y * 0.5f, -size.z * front));
        if (at.x > 4 && at.y > 4 && at.x < image.width - 4 && at.y < image.height - 4) break;
      }
      const Color colour = child->GetComponent<engine::MeshRenderer>()->GetMaterial()->MainColor();
      const Color32 pixel = testsupport::Around(image, at);
      EXPECT_TRUE(testsupport::ShadeOf(pixel, colour, 0.35f, 1.2f))
          << "floor " << testsupport::Describe(pixel);
      // Only the first floor found is checked; reaching the end of the loop therefore means that
      // no direct child of the level has the tag.
      return;
    }
    ADD_FAILURE() << "the level has no floor";
  }

  tapfit::GuiBaseScreen* ToGameScreen() {
    if (!game.Start() || !game.WaitForScreen(GuiScreenType::Start)) return nullptr;
    game.Tap(game.OpenSpace());
    return game.WaitForScreen(GuiScreenType::Game);
  }

  bool Place() {
    // Noted before the tap, since the wait below recognises a placed object by the index moving
    // past this value.
    const int placing = game.CurrentLevel()->CurrentObjectIndex();
    if (!game.TapOnTarget()) return false;
    return game.StepUntil(
        [&] {
          // Completion ends the wait as well, so placing the last object does not depend on the
          // index rising again.
          return game.CurrentLevel()->CurrentObjectIndex() > placing || game.CurrentLevel()->IsCompleted();
        },
        180);
  }

  // Declared first, so it is built before the game and destroyed after it.
  testsupport::RecordingJavaRuntime::Scope java;
  testsupport::ShippedGame game{Engine()};
  testsupport::OffscreenRender render{Engine(), 540, 960};
};

TEST_F(ShippedScreensRenderTest, TheStartScreenShowsItsTitleOverTheLevel) {
  if (!render.Available()) GTEST_SKIP() << "no offscreen OpenGL through EGL: " << render.Why();
  ASSERT_TRUE(game.Start());
  ASSERT_NE(game.WaitForScreen(GuiScreenType::Start), nullptr);
  game.Step(45);  // the screen's animation settles
  const engine::Bitmap& image = render.Frame();
  SCOPED_TRACE("screenshot: " + render.Save("start-screen.png").string());

  EXPECT_GT(Colours(image), 50u) << "a scene, not a cleared screen";
  ExpectFloor(image);
  GameObject* title = Part(GuiScreenType::Start, "Title");
  ASSERT_NE(title, nullptr);
  const Rect rect = title->GetComponent<engine::Text>()->ScreenRect();
  const float white = Share(image, rect, [](Color32 c) { return c.r > 235 && c.g > 235 && c.b > 235; });
  // Glyph strokes cover part of a title's box: neither nothing nor a filled block.
  EXPECT_GT(white, 0.08f);
  EXPECT_LT(white, 0.7f);
  // A strip 20 pixels high that starts 10 above the title's box: for a box from y 700 to 780 it
  // covers 790 to 810.
  const Rect above{rect.x, rect.y + rect.height + 10, rect.width, 20};
  EXPECT_LT(Share(image, above, [](Color32 c) { return c.r > 235 && c.g > 235 && c.b > 235; }), 0.01f)
      << "the text stays in its box";
}

TEST_F(ShippedScreensRenderTest, TheGameScreensProgressBarFillsAsAnObjectIsPlaced) {
  if (!render.Available()) GTEST_SKIP() << "no offscreen OpenGL through EGL: " << render.Why();
  ASSERT_NE(ToGameScreen(), nullptr);
  GameObject* progress = Part(GuiScreenType::Game, "Progress");
  GameObject* fill = Part(GuiScreenType::Game, "Progress/Fill");
  ASSERT_TRUE(progress && fill);
  const Color fillColour = fill->GetComponent<engine::Image>()->GetColor();
  // Measured over the whole bar and not over the fill, so the share of fill-coloured pixels grows
  // as the fill gets longer.
  const Rect bar = progress->GetComponent<engine::Image>()->ScreenRect();
  auto filled = [&](const engine::Bitmap& image) {
    return Share(image, bar, [&](Color32 c) { return Near(c, fillColour, 24); });
  };

  // Reduced to a number at once, so nothing of this first frame is needed when the second is
  // drawn.
  const float before = filled(render.Frame());
  ASSERT_TRUE(Place());
  game.Step(30);  // the bar catches up
  const engine::Bitmap& image = render.Frame();
  SCOPED_TRACE("screenshot: " + render.Save("game-screen.png").string());
  EXPECT_GT(filled(image), before + 0.1f) << "before " << before;
  EXPECT_GT(Colours(image), 50u);
  ExpectFloor(image);
}

TEST_F(ShippedScreensRenderTest, TheWinScreenShowsItsTitleButtonAndConfetti) {
  if (!render.Available()) GTEST_SKIP() << "no offscreen OpenGL through EGL: " << render.Why();
  ASSERT_NE(ToGameScreen(), nullptr);
  // Read once before the first placement, so the loop's bound stays fixed while the level changes.
  const int count = static_cast<int>(game.CurrentLevel()->movableObjects.size());
  for (int i = 0; i < count; ++i)
    ASSERT_TRUE(Place()) << "object " << i;
  ASSERT_NE(game.WaitForScreen(GuiScreenType::Win, 600), nullptr);
  game.Step(30);  // the title and button are in, the confetti in the air
  const engine::Bitmap& image = render.Frame();
  SCOPED_TRACE("screenshot: " + render.Save("win-screen.png").string());

  EXPECT_GT(Colours(image), 50u);
  GameObject* title = Part(GuiScreenType::Win, "Title");
  GameObject* button = Part(GuiScreenType::Win, "ContinueButton");
  ASSERT_TRUE(title && button);
  const engine::Text& text = *title->GetComponent<engine::Text>();
  EXPECT_GT(Share(image, text.ScreenRect(), [&](Color32 c) { return Near(c, text.GetColor(), 40); }), 0.05f);
  const engine::Image& face = *button->GetComponent<engine::Image>();
  const Rect buttonRect = face.ScreenRect();
  // Left of the label, below the face's highlight.
  const engine::Vector2 side{buttonRect.x + buttonRect.width * 0.05f,
                             960 - (buttonRect.y + buttonRect.height * 0.35f)};
  EXPECT_TRUE(testsupport::ShadeOf(testsupport::Around(image, side), face.GetColor(), 0.7f, 1.3f))
      << testsupport::Describe(testsupport::Around(image, side));
  // Its corners are rounded off: the very corner shows what lies behind.
  const engine::Vector2 corner{buttonRect.x + 2, 960 - (buttonRect.y + buttonRect.height - 2)};
  EXPECT_FALSE(testsupport::ShadeOf(testsupport::Around(image, corner, 1), face.GetColor(), 0.9f, 1.1f));

  ASSERT_NE(engine::ParticleBursts::Existing(), nullptr);
  EXPECT_GT(engine::ParticleBursts::Existing()->Count(), 0u);
  // Asks for more than 60 vertices, the worth of ten quads at six each, so bursts that exist but
  // never reach the renderer fail here.
  EXPECT_GT(Engine().Module<engine::EffectsRenderer>().Batch().vertices.size(), 6u * 10) << "confetti drawn";
}

}  // namespace
}  // namespace shipped_screens_render_test
