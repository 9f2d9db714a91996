#pragma once
// Runs game code so that an exception costs only that call, logged as a script error would be;
// the frame goes on.

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace engine {

template <class F>
void Guarded(const Object* context, const char* what, F&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Error(std::string(what) + " threw: " + error.what(), context);
  } catch (...) {
    Log::Error(std::string(what) + " threw an unknown exception", context);
  }
}

}  // namespace engine
