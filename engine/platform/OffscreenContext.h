#pragma once
// An OpenGL 3.3 core context with no display at all: EGL's surfaceless platform on Mesa (software
// rendering where there is no GPU). It has no framebuffer of its own, so whoever draws in it draws into
// a framebuffer object (GLDevice's offscreen mode). Current on the calling thread while it lives.

#include <memory>
#include <string>

namespace engine {

class OffscreenContext {
 public:
  // nullptr when no such context can start; `why` then says what failed.
  static std::unique_ptr<OffscreenContext> Create(std::string& why);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  struct Handles;

 private:
  explicit OffscreenContext(std::unique_ptr<Handles> handles);
  std::unique_ptr<Handles> handles_;
};

}  // namespace engine
