// A frame of the shipped game with a level in play under its start screen, drawn at 540 x 960 into an
// offscreen OpenGL context (EGL on Mesa; software rendering where there is no GPU) with every pass (scene,
// effects, canvases, overlay, toasts), waited for until the pixels are done; and the same frame's
// draw-list build and canvas batch alone, which need no GPU. The argument is the multisampling.

#include <benchmark/benchmark.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/assets/GUIDMapper.h"
#include "core/managers/GameManager.h"
#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/gl/GLDevice.h"
#include "engine/render/passes/CanvasRenderer.h"
#include "engine/render/passes/OverlayRenderer.h"
#include "engine/resources/ResourceStore.h"
#include "game/levels/LevelsManager.h"
#include "support/CountingLoop.h"
#include "support/ShippedAssets.h"

namespace {

using bench::ShippedAssets;

// The shipped first scene at 540 x 960 with a level in play, a few frames in.
std::unique_ptr<engine::Engine> LevelInPlay() {
  engine::Log::SetConsoleEnabled(false);
  engine::EngineOptions options;
  options.debugBuild = false;
  auto engine = std::make_unique<engine::Engine>(options);
  const std::string assets = ShippedAssets();
  engine->GetApplication().SetDataPath(assets);
  engine->GetApplication().SetStreamingAssetsPath(assets + "/StreamingAssets");
  engine->GetApplication().SetScreenSize(540, 960);
  tapfit::GUIDMapper::RuntimeInitialize();
  engine::Ref<engine::GameObject> scene = engine::Resources::Load<engine::GameObject>("Scenes/Main");
  if (!scene) return nullptr;
  engine::Instantiate(scene.Get());
  engine->Step(1.0f / 60);
  tapfit::LevelsManager* levels = tapfit::GameManager::Instance()->Level();
  if (!levels) return nullptr;
  if (!levels->CurrentLevel()) levels->StartNextLevel();
  return engine;
}

void BM_RenderedFrameOfALevelInPlay(benchmark::State& state) {
  std::string why;
  auto context = engine::OffscreenContext::Create(why);
  if (!context) {
    state.SkipWithError(("no offscreen OpenGL: " + why).c_str());
    return;
  }
  auto engine = LevelInPlay();
  if (!engine) {
    state.SkipWithError("the shipped level did not start");
    return;
  }
  auto& pipeline = engine->Module<engine::RenderPipeline>();
  pipeline.SetDevice(
      engine::GLDevice::Create({.offscreen = true, .samples = static_cast<int>(state.range(0))}));
  engine::InstallPassRenderers(*engine);
  for (int i = 0; i < 30; ++i) {  // uploads and the frame buffer are made once, not timed
    engine->Step(1.0f / 60);
    pipeline.FinishFrame();
  }
  glFinish();
  bench::CountingLoop(state, "allocs/frame", [&] {
    engine->Step(1.0f / 60);
    pipeline.FinishFrame();
    glFinish();  // the frame is done when its pixels are, not when its commands are queued
  });
  state.counters["items"] = static_cast<double>(pipeline.LastDrawList().Size());
  state.counters["ui quads"] =
      static_cast<double>(engine->Module<engine::CanvasRenderer>().Batch().vertices.size() / 6);
  pipeline.SetDevice(nullptr);  // while the context is current
}
BENCHMARK(BM_RenderedFrameOfALevelInPlay)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_DrawListOfALevelInPlay(benchmark::State& state) {
  auto engine = LevelInPlay();
  if (!engine) {
    state.SkipWithError("the shipped level did not start");
    return;
  }
  engine::DrawList list;
  const engine::Camera* camera = engine::Camera::Main();
  const engine::DirectionalLight light;
  engine::BuildDrawList(camera, light, list);
  bench::CountingLoop(state, "allocs/build", [&] {
    engine::BuildDrawList(camera, light, list);
    benchmark::DoNotOptimize(list.opaque.data());
  });
  state.counters["items"] = static_cast<double>(list.Size());
}
BENCHMARK(BM_DrawListOfALevelInPlay)->Unit(benchmark::kMicrosecond);

void BM_CanvasBatchOfALevelInPlay(benchmark::State& state) {
  auto engine = LevelInPlay();
  if (!engine) {
    state.SkipWithError("the shipped level did not start");
    return;
  }
  auto& canvases = engine->Module<engine::CanvasRenderer>();
  for (int i = 0; i < 30; ++i)  // the start screen is in, its glyphs are in the atlas
    engine->Step(1.0f / 60);
  canvases.BuildBatch(540, 960);
  bench::CountingLoop(state, "allocs/build", [&] {
    canvases.BuildBatch(540, 960);
    benchmark::DoNotOptimize(canvases.Batch().vertices.data());
  });
  state.counters["quads"] = static_cast<double>(canvases.Batch().vertices.size() / 6);
}
BENCHMARK(BM_CanvasBatchOfALevelInPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
