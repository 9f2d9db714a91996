#pragma once
// Draws the running engine's frames into an offscreen OpenGL context (EGL, surfaceless), for tests
// that look at the pixels. Where EGL cannot start, Available() is false and Why() says why, so the
// test can skip with that reason.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Bitmap.h"

namespace testsupport {

class OffscreenRender {
 public:
  // Installs a GL device in `engine`'s render pipeline and sizes its screen to width x height.
  OffscreenRender(engine::Engine& engine, int width, int height);
  ~OffscreenRender();

  bool Available() const { return available_; }
  const std::string& Why() const { return why_; }

  // Steps one frame with `delta` and reads it back.
  const engine::Bitmap& Frame(float delta = 1.0f / 60.0f);
  const engine::Bitmap& Last() const { return image_; }

  // Where a world point lands on the last frame's camera, in image pixels (top-left origin).
  engine::Vector2 Project(engine::Vector3 world) const;

  // The image as a PNG in the test executable's folder (the build folder); returns its path.
  std::filesystem::path Save(const std::string& name) const;

 private:
  engine::Engine& engine_;
  std::unique_ptr<engine::OffscreenContext> context_;
  engine::Bitmap image_;
  bool available_ = false;
  std::string why_;
};

// Colour helpers for pixel checks.
float Luma(engine::Color32 c);
// Whether `pixel` is `expected` lit somewhere between `darkest` and `brightest` times: the same hue
// and saturation within a tolerance, a brightness in that band.
bool ShadeOf(engine::Color32 pixel, engine::Color expected, float darkest = 0.5f, float brightest = 1.2f);
// The mean colour of a (2r+1)^2 block, so one stray edge pixel does not decide a check.
engine::Color32 Around(const engine::Bitmap& image, engine::Vector2 at, int r = 2);
std::string Describe(engine::Color32 c);

}  // namespace testsupport
