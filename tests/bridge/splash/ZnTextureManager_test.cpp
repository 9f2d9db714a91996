/*
 * Exercises a texture loader that has no image for any request here, and the route by which native
 * reports reach its callbacks. Init stores the callbacks where the static report functions find
 * them, and Deinit cuts that link, so later reports are dropped.
 */
#include "bridge/splash/ZnTextureManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "support/EngineTest.h"

namespace {

using Loader = tapfit::ZnTextureManager::ZnTextureLoader;
using Call = std::pair<std::intptr_t, std::intptr_t>;

class ZnTextureLoaderTest : public testsupport::EngineTest {};

TEST_F(ZnTextureLoaderTest, AnswersNoImageToEveryRequest) {
  Loader loader;
  const tapfit::TextureInfo info = loader.GetInfo("file:///data/Textures/Loader/loader_1080x1920.png");
  EXPECT_FALSE(info.exist);
  EXPECT_EQ(info.width, 0);
  EXPECT_EQ(info.height, 0);
  EXPECT_EQ(loader.LoadTexture("a.png", true), 0);
  EXPECT_EQ(loader.LoadTextureAsync("a.png", false), 0);
  loader.ReleaseTexture(42);
}

TEST_F(ZnTextureLoaderTest, NativeReportsReachTheCallbacksGivenToInitUntilDeinit) {
  // The callbacks share ownership of the lists, so these stay valid for as long as the callbacks
  // are kept.
  auto loads = std::make_shared<std::vector<Call>>();
  auto fails = std::make_shared<std::vector<Call>>();
  Loader loader;
  loader.Init([loads](std::intptr_t id, std::intptr_t pointer) { loads->emplace_back(id, pointer); },
              [fails](std::intptr_t id, std::intptr_t pointer) { fails->emplace_back(id, pointer); });
  // Static calls: the report names no loader.
  Loader::OnTextureLoad(1, 0x1000);
  Loader::OnTextureFail(2, 0);
  loader.Deinit();
  Loader::OnTextureLoad(3, 0x3000);
  Loader::OnTextureFail(4, 0);
  EXPECT_EQ(*loads, (std::vector<Call>{{1, 0x1000}}));
  EXPECT_EQ(*fails, (std::vector<Call>{{2, 0}}));
}

TEST_F(ZnTextureLoaderTest, ACallbackMayDeinitTheLoaderWhileItRuns) {
  auto loads = std::make_shared<int>(0);
  Loader loader;
  loader.Init(
      [loads, &loader](std::intptr_t, std::intptr_t) {
        // Deinit drops the stored callbacks while one is running, so the running one must be kept
        // alive until it returns.
        loader.Deinit();
        ++*loads;  // the lambda's captures must still be there
      },
      nullptr);
  Loader::OnTextureLoad(1, 1);
  Loader::OnTextureLoad(2, 2);
  Loader::OnTextureFail(3, 3);
  EXPECT_EQ(*loads, 1);
}

}  // namespace
