/*
 * Holds the process-wide choice of Java runtime behind one mutex; Runtime and Install both go
 * through TheInstalled, where a null pointer selects the default.
 */
#include <mutex>

#include "engine/java/InProcessRuntime.h"
#include "engine/java/JavaInterop.h"

namespace engine {
namespace {

struct Installed {
  std::mutex mutex;
  std::unique_ptr<JavaRuntime> runtime;  // null: the in-process default
};

Installed& TheInstalled() {
  static Installed installed;
  return installed;
}

InProcessRuntime& Default() {
  static InProcessRuntime runtime;
  return runtime;
}

}  // namespace

JavaRuntime& JavaInterop::Runtime() {
  Installed& installed = TheInstalled();
  std::lock_guard lock(installed.mutex);
  if (installed.runtime) return *installed.runtime;
  return Default();
}

std::unique_ptr<JavaRuntime> JavaInterop::Install(std::unique_ptr<JavaRuntime> runtime) {
  Installed& installed = TheInstalled();
  std::lock_guard lock(installed.mutex);
  // After the swap the parameter holds the previous runtime, so ownership passes to the caller and
  // nothing is destroyed under the lock.
  std::swap(installed.runtime, runtime);
  return runtime;
}

}  // namespace engine
