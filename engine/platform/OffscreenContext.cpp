/*
 * Opens an OpenGL context through EGL without any window or surface. Create runs the EGL steps in
 * their required order, from display to context to making it current, and stores the results in
 * Handles, whose destructor undoes what was reached on an early return. On success the object
 * takes over Handles and releases the context when destroyed, which has to happen on the thread
 * where it is current.
 */
#include "engine/platform/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

namespace engine {

struct OffscreenContext::Handles {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;

  ~Handles() {
    if (display == EGL_NO_DISPLAY) return;
    // EGL puts off destroying a context that is still current, so it is released first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    // The display stays initialised: EGL hands every caller the same one, so a later context reuses
    // it, and terminating unloads a driver that leaves a little memory behind on the way out.
  }
};

namespace {

bool HasExtension(const char* list, const char* name) {
  if (!list) return false;
  const std::size_t length = std::strlen(name);
  // Only whole names count: EGL_KHR_image must not be found inside EGL_KHR_image_base, so the
  // search goes on after a partial match.
  for (const char* at = std::strstr(list, name); at; at = std::strstr(at + length, name)) {
    const bool starts = at == list || at[-1] == ' ';
    const bool ends = at[length] == ' ' || at[length] == '\0';
    if (starts && ends) return true;
  }
  return false;
}

// Call this right after the failing function, as eglGetError reports and clears the last call's
// error. EGL_NOT_INITIALIZED, for example, prints as 0x3001.
std::string EglError(const char* what) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
  return std::string(what) + " failed (EGL error " + code + ")";
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(std::string& why) {
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    why = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless); is Mesa's EGL installed?";
    return nullptr;
  }
  auto handles = std::make_unique<Handles>();
  handles->display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (handles->display == EGL_NO_DISPLAY) {
    why = EglError("eglGetPlatformDisplay(surfaceless)");
    return nullptr;
  }
  EGLint major = 0;
  EGLint minor = 0;
  if (!eglInitialize(handles->display, &major, &minor)) {
    // Keeps the destructor from making calls on a display that never started.
    handles->display = EGL_NO_DISPLAY;
    why = EglError("eglInitialize");
    return nullptr;
  }
  // EGL starts out bound to OpenGL ES, so this has to come before the context is created.
  if (!eglBindAPI(EGL_OPENGL_API)) {
    why = EglError("eglBindAPI(OpenGL)");
    return nullptr;
  }
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  // The call can succeed and still match nothing, hence the count test.
  if (!eglChooseConfig(handles->display, configAttributes, &config, 1, &configs) || configs < 1) {
    why = EglError("eglChooseConfig(OpenGL)");
    return nullptr;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                      3,
                                      EGL_CONTEXT_MINOR_VERSION,
                                      3,
                                      EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                      EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                      EGL_NONE};
  handles->context = eglCreateContext(handles->display, config, EGL_NO_CONTEXT, contextAttributes);
  if (handles->context == EGL_NO_CONTEXT) {
    why = EglError("eglCreateContext(OpenGL 3.3 core)");
    return nullptr;
  }
  if (!eglMakeCurrent(handles->display, EGL_NO_SURFACE, EGL_NO_SURFACE, handles->context)) {
    why = EglError("eglMakeCurrent(no surface)");
    return nullptr;
  }
  return std::unique_ptr<OffscreenContext>(new OffscreenContext(std::move(handles)));
}

OffscreenContext::OffscreenContext(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

// Defined here because unique_ptr needs the full Handles type to delete it.
OffscreenContext::~OffscreenContext() = default;

}  // namespace engine
