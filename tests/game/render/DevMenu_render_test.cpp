// The developer menu drawn offscreen over a level in play, opened by its button through the real UI input.
// The PNG stays in the build folder (dev-menu.png).

#include <gtest/gtest.h>

#include <vector>

#include "core/content/GuiScreenType.h"
#include "devmenu/DevCanvas.h"
#include "devmenu/DevMenu.h"
#include "engine/math/Random.h"
#include "engine/object/ObjectOps.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/OffscreenRender.h"
#include "support/RecordingJavaRuntime.h"
#include "support/ShippedGame.h"

namespace dev_menu_render_test {
namespace {

using engine::Color32;

// Compares two pictures of one running game, taken just before and shortly after a tap on the
// menu's button, and asks how much changed inside the menu's panel. The canvas is looked up among
// inactive objects too and must exist once the start screen is up. The random seed is set after
// the members are built but before the game starts.
class DevMenuRenderTest : public testsupport::EngineTest {
 protected:
  DevMenuRenderTest() { engine::Random::InitState(5); }

  static tapfit::DevCanvas* Canvas() {
    std::vector<tapfit::DevCanvas*> canvases;
    engine::FindObjectsOfType(canvases, true);
    return canvases.empty() ? nullptr : canvases.front();
  }

  testsupport::RecordingJavaRuntime::Scope java;
  testsupport::ShippedGame game{Engine()};
  testsupport::OffscreenRender render{Engine(), 540, 960};
};

// The share of pixels of `rect` (screen pixels, lower-left origin) that differ clearly between two frames.
float Changed(const engine::Bitmap& a, const engine::Bitmap& b, const engine::Rect& rect) {
  int changed = 0, all = 0;
  for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); y += 3) {
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); x += 3) {
      if (x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
      // The rect counts y from the bottom and the bitmap counts rows from the top, so y 0 of a
      // 960-pixel frame reads row 959.
      const Color32 p = a.At(x, a.height - 1 - y);
      const Color32 q = b.At(x, b.height - 1 - y);
      ++all;
      // The three channel differences are summed: 10 in each makes 30 and does not count, one step
      // more in any channel does.
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++changed;
    }
  }
  return all ? static_cast<float>(changed) / static_cast<float>(all) : 0.0f;
}

TEST_F(DevMenuRenderTest, TheOpenMenuIsDrawnOverTheLevel) {
  if (!render.Available()) GTEST_SKIP() << "no offscreen OpenGL through EGL: " << render.Why();
  ASSERT_TRUE(game.Start());
  ASSERT_NE(game.WaitForScreen(tapfit::GuiScreenType::Start), nullptr);
  game.Step(45);
  tapfit::DevCanvas* canvas = Canvas();
  ASSERT_NE(canvas, nullptr);
  // Held as an object of its own, not a reference, because it is still needed after the second
  // Frame call.
  const engine::Bitmap closed = render.Frame();

  game.Tap(game.CenterOf(*canvas->ButtonDevMenu()));
  game.Step(3);
  // Stops here if the tap missed, so a low share below means a drawing problem and not a closed
  // menu.
  ASSERT_TRUE(canvas->GetDevMenu()->GetGameObject()->ActiveSelf());
  const engine::Bitmap& open = render.Frame();
  SCOPED_TRACE("screenshot: " + render.Save("dev-menu.png").string());

  const auto* panel = canvas->GetDevMenu()->GetGameObject()->GetComponent<engine::RectTransform>();
  ASSERT_NE(panel, nullptr);
  EXPECT_GT(Changed(closed, open, panel->ScreenRect()), 0.3f) << "the menu covers what was there";
}

}  // namespace
}  // namespace dev_menu_render_test
