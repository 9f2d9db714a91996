/*
 * Gives the engine's render pipeline an offscreen GL device, steps frames and reads their pixels
 * back for tests. The constructor must succeed before Frame() is called, and Project() and Save()
 * work on the image that the last Frame() left in image_. The free functions then judge single
 * colours or small blocks of that image.
 */
#include "support/OffscreenRender.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/app/ApplicationState.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/gl/GLDevice.h"
#include "engine/render/passes/OverlayRenderer.h"

namespace testsupport {

OffscreenRender::OffscreenRender(engine::Engine& engine, int width, int height) : engine_(engine) {
  engine.GetApplication().SetScreenSize(width, height);
  // Create() gets why_ to fill in the reason. On either early return available_ stays false, so
  // the test can skip.
  context_ = engine::OffscreenContext::Create(why_);
  if (!context_) return;
  auto device = engine::GLDevice::Create({.offscreen = true});
  if (!device) {
    why_ = "the offscreen context cannot build the renderer";
    return;
  }
  engine.Module<engine::RenderPipeline>().SetDevice(std::move(device));
  engine::InstallPassRenderers(engine);
  available_ = true;
}

OffscreenRender::~OffscreenRender() {
  // Takes the device out before the members are destroyed, so it goes while context_ still exists.
  // The engine must outlive this object.
  if (auto* pipeline = engine_.FindModule<engine::RenderPipeline>()) pipeline->SetDevice(nullptr);
}

// The returned reference is to image_, so the next call overwrites it; copy the bitmap to compare
// two frames.
const engine::Bitmap& OffscreenRender::Frame(float delta) {
  engine_.Step(delta);
  engine::RenderPipeline& pipeline = engine_.Module<engine::RenderPipeline>();
  pipeline.FinishFrame();
  image_ = {};
  pipeline.Device().ReadPixels(image_);
  return image_;
}

engine::Vector2 OffscreenRender::Project(engine::Vector3 world) const {
  const engine::DrawList& list = engine_.Module<engine::RenderPipeline>().LastDrawList();
  const engine::Vector4 clip = list.camera.viewProjection * engine::Vector4(world.x, world.y, world.z, 1);
  const float x = clip.x / clip.w;
  const float y = clip.y / clip.w;
  // Dividing by w gave coordinates from -1 to 1. Here x = 0 lands at half the width, and y is
  // flipped because image rows run downwards: y = 1 gives row 0, y = 0.5 a quarter of the height.
  return {(x * 0.5f + 0.5f) * static_cast<float>(image_.width),
          (0.5f - y * 0.5f) * static_cast<float>(image_.height)};
}

std::filesystem::path OffscreenRender::Save(const std::string& name) const {
  std::error_code error;
  std::filesystem::path dir = std::filesystem::canonical("/proc/self/exe", error).parent_path();
  // If the executable's path cannot be resolved, the image goes below the current folder instead.
  if (error) dir = std::filesystem::current_path();
  const std::filesystem::path file = dir / "screenshots" / name;
  engine::WritePng(file, image_);
  return file;
}

float Luma(engine::Color32 c) {
  return (0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b) / 255.0f;
}

bool ShadeOf(engine::Color32 pixel, engine::Color expected, float darkest, float brightest) {
  const float p[3] = {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f};
  const float e[3] = {expected.r, expected.g, expected.b};
  const float pSum = p[0] + p[1] + p[2];
  const float eSum = e[0] + e[1] + e[2];
  // Black has no hue to compare and would divide by zero below, so it matches nothing, not even
  // black.
  if (pSum <= 0 || eSum <= 0) return false;
  // For an expected (1, 0.5, 0) a pixel (128, 64, 0) sums to about 0.75 against 1.5: ratio 0.5,
  // and the same shares of 2/3, 1/3 and 0, so it passes.
  const float ratio = pSum / eSum;
  if (ratio < darkest || ratio > brightest) return false;
  // Chromaticity: each channel's share of the sum.
  for (int i = 0; i < 3; ++i) {
    if (std::abs(p[i] / pSum - e[i] / eSum) > 0.06f) return false;
  }
  return true;
}

engine::Color32 Around(const engine::Bitmap& image, engine::Vector2 at, int r) {
  int sum[4] = {0, 0, 0, 0};
  int count = 0;
  const int cx = static_cast<int>(std::lround(at.x));
  const int cy = static_cast<int>(std::lround(at.y));
  for (int y = cy - r; y <= cy + r; ++y) {
    for (int x = cx - r; x <= cx + r; ++x) {
      const engine::Color32 c = image.At(x, y);
      sum[0] += c.r;
      sum[1] += c.g;
      sum[2] += c.b;
      sum[3] += c.a;
      ++count;
    }
  }
  // Integer division rounds down. A negative r visits no pixel, and the divisor of 1 then yields
  // zeros.
  auto mean = [&](int i) { return static_cast<std::uint8_t>(sum[i] / std::max(count, 1)); };
  return {mean(0), mean(1), mean(2), mean(3)};
}

std::string Describe(engine::Color32 c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

}  // namespace testsupport
