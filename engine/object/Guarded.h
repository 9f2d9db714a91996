#pragma once
// Runs game code so that an exception costs only that call, logged as a script error would be
// ("<what> threw: <message>"); the frame goes on.

#include <exception>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/log/Log.h"

namespace engine {

// Where a failure is written: the engine log, unless the caller has a log gate of its own.
using GuardReport = void (*)(std::string_view message, const Object* context);

// The per-frame lists' own entry for a behaviour: the lists clear it when the call destroys the
// behaviour, so it can be read after the call for nothing (a Ref would cost a count per call).
template <class T>
struct FrameSlot {
  T* const& entry;
};

namespace detail {

inline const Object* GuardContext(const Object* context) {
  return context;
}
template <class T>
const Object* GuardContext(const Ref<T>& context) {
  return context.Get();
}
template <class T>
const Object* GuardContext(const FrameSlot<T>& slot) {
  return slot.entry;
}

// What the guard keeps while the call runs. A raw pointer becomes a Ref first: the call may destroy
// the object, and the log must not read it then.
inline Ref<const Object> HoldContext(const Object* context) {
  return Ref<const Object>(context);
}
inline std::nullptr_t HoldContext(std::nullptr_t) {
  return nullptr;
}
template <class T>
const Ref<T>& HoldContext(const Ref<T>& context) {
  return context;
}
template <class T>
FrameSlot<T> HoldContext(const FrameSlot<T>& slot) {
  return slot;
}

}  // namespace detail

// Logs an exception raised by game code: one caught by Guarded, or one carried out of the call (a
// coroutine's). `context` is an engine object, nullptr, or a Ref when the call may destroy its object.
template <class Context>
void ReportGameError(const Context& context, const char* what, const std::exception_ptr& error,
                     GuardReport report = &Log::Error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& thrown) {
    report(std::string(what) + " threw: " + thrown.what(), detail::GuardContext(context));
  } catch (...) {
    report(std::string(what) + " threw an unknown exception", detail::GuardContext(context));
  }
}

template <class Context, class F>
void Guarded(const Context& context, const char* what, F&& call, GuardReport report = &Log::Error) {
  const auto& held = detail::HoldContext(context);
  try {
    call();
  } catch (...) {
    ReportGameError(held, what, std::current_exception(), report);
  }
}

}  // namespace engine
