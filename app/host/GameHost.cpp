/*
 * Connects the engine's render pipeline to a window, an offscreen OpenGL context or no device at
 * all, then drives the frame loop. Start makes that choice once; Run then repeats window events,
 * callback, engine step and AfterFrame, which finishes the frame, takes the screenshot and
 * presents. The presence of window_ decides between paced time and a fixed step. The host must be
 * destroyed before the engine it refers to, since its destructor still looks up the pipeline
 * there.
 */
#include "app/host/GameHost.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/java/desktop/DesktopPlugin.h"
#include "engine/log/Log.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ToastQueue.h"
#include "engine/render/gl/GLDevice.h"
#include "engine/render/passes/OverlayRenderer.h"
#include "game/path/PathGizmos.h"

namespace tapfit {
namespace {

constexpr int kHeadlessWidth = 540;
constexpr int kHeadlessHeight = 960;
// Without a window every frame advances by this step; with one it is only the first frame's delta,
// before the pacer has returned one.
constexpr float kHeadlessFrame = 1.0f / 60.0f;

}  // namespace

GameHost::GameHost(engine::Engine& engine, HostOptions options)
    : engine_(engine), options_(std::move(options)) {
  // Reads the member, because the parameter has already been moved from.
  wantScreenshot_ = !options_.screenshot.empty();
}

// Members are destroyed only after this body, so window_ and offscreen_ still exist while the
// device is released. A Start that fails after creating the host takes the same path.
GameHost::~GameHost() {
  PathGizmos::Uninstall();
  // The device's GL objects go while their context is still current.
  if (auto* pipeline = engine_.FindModule<engine::RenderPipeline>()) pipeline->SetDevice(nullptr);
}

std::unique_ptr<GameHost> GameHost::Start(engine::Engine& engine, const HostOptions& options,
                                          std::string& why) {
  // Frames count from 1, so with --frames 10 frame 10 can still be captured and 11 is refused.
  // Without a count there is no last frame to compare with.
  if (!options.screenshot.empty() && options.frames && options.screenshotFrame > *options.frames) {
    why = "--screenshot-frame " + std::to_string(options.screenshotFrame) +
          " is past the last frame (--frames " + std::to_string(*options.frames) + ")";
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<GameHost> host(new GameHost(engine, options));
  engine::RenderPipeline& pipeline = engine.Module<engine::RenderPipeline>();
  engine::InstallPassRenderers(engine);
  PathGizmos::Install();
  engine::ToastQueue& toasts = engine.Module<engine::ToastQueue>();
  engine::DesktopPlugin::SetToastSink([&toasts](const std::string& text) { toasts.Show(text); });
  engine::ApplicationState& application = engine.GetApplication();

  if (!options.headless) {
    std::string windowWhy;
    host->window_ = engine::Window::Open(engine::WindowOptions{}, windowWhy);
    if (!host->window_) {
      engine::Log::Warning("No window (" + windowWhy + "); running headless.");
      host->options_.headless = true;
      // With no window to close, a run without a count would go on until something asked to quit.
      // A count the caller gave is kept.
      if (!host->options_.frames) host->options_.frames = 120;
    }
  }
  if (host->window_) {
    host->window_->onVisibilityChanged = [](bool visible) {
      engine::DesktopPlugin::ReportVisibility(visible);
    };
    application.SetScreenSize(host->window_->DrawableWidth(), host->window_->DrawableHeight());
    // Comes after Window::Open because the device runs on the window's OpenGL context.
    auto device = engine::GLDevice::Create({.offscreen = false});
    if (!device) {
      why = "the window's OpenGL context cannot run the renderer";
      return nullptr;
    }
    pipeline.SetDevice(std::move(device));
    return host;
  }

  // Reached by headless runs and by those whose window did not open, so both get the same screen
  // size.
  application.SetScreenSize(kHeadlessWidth, kHeadlessHeight);
  if (!host->wantScreenshot_) return host;  // the null renderer: nothing drawn, nothing to wait for
  std::string contextWhy;
  // Kept in the host, not in a local, because the device needs this context until the destructor
  // has released it.
  host->offscreen_ = engine::OffscreenContext::Create(contextWhy);
  if (!host->offscreen_) {
    why = "--screenshot needs an offscreen OpenGL context through EGL: " + contextWhy;
    return nullptr;
  }
  auto device = engine::GLDevice::Create({.offscreen = true});
  if (!device) {
    why = "the offscreen OpenGL context cannot run the renderer";
    return nullptr;
  }
  pipeline.SetDevice(std::move(device));
  return host;
}

int GameHost::Run(const std::function<void()>& beforeFrame) {
  engine::ApplicationState& application = engine_.GetApplication();
  engine::FramePacer* pacer = nullptr;
  std::unique_ptr<engine::FramePacer> ownedPacer;
  if (window_) {
    ownedPacer = std::make_unique<engine::FramePacer>();
    pacer = ownedPacer.get();
  }
  float delta = kHeadlessFrame;
  int frames = 0;
  while ((!options_.frames || frames < *options_.frames) && !application.IsQuitRequested()) {
    if (window_) window_->PumpEvents(engine_);
    // The events just pumped may have asked to quit; this second check ends the run without
    // stepping or counting another frame.
    if (application.IsQuitRequested()) break;
    if (beforeFrame) beforeFrame();
    engine_.Step(delta);
    ++frames;
    AfterFrame(frames);
    // What the pacer returns after this frame becomes the delta of the next one.
    if (pacer) delta = pacer->Wait(application.TargetFrameRate(), application.VSyncCount());
  }
  return frames;
}

void GameHost::AfterFrame(int frame) {
  engine::RenderPipeline* pipeline = engine_.FindModule<engine::RenderPipeline>();
  if (!pipeline) return;
  pipeline->FinishFrame();
  // The pixels are read after FinishFrame and before Present, since a buffer swap may leave the
  // drawn image undefined.
  if (wantScreenshot_ && frame == options_.screenshotFrame) {
    engine::Bitmap image;
    if (!pipeline->Device().ReadPixels(image)) {
      engine::Log::Error("screenshot: frame " + std::to_string(frame) + " has no pixels to read");
    } else if (engine::WritePng(options_.screenshot, image)) {
      // Set only once the PNG is written, so a failed read or write makes ScreenshotOk return
      // false.
      screenshotWritten_ = true;
      engine::Log::Info("screenshot: frame " + std::to_string(frame) + " (" + std::to_string(image.width) +
                        " x " + std::to_string(image.height) + ") written to " + options_.screenshot);
    }
  }
  if (window_) window_->Present();
}

}  // namespace tapfit
