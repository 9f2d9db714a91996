#pragma once
// Stepwise routines as C++20 coroutines. A routine returns `Coroutine` and waits with co_await:
//   co_await WaitForSeconds(1.0f);          // game time (stops while time scale is 0)
//   co_await WaitForSecondsRealtime(1.0f);  // real time
//   co_await NextFrame();                   // the next frame's routine pass
//   co_await WaitForEndOfFrame();           // after rendering, in this frame
//   co_await WaitUntil([&] { return ready; });  // checked from the next frame on
//   co_await OtherRoutine();                // runs it to its end first

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

enum class WaitKind : std::uint8_t { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until, Routine };

// What a suspended routine is waiting for; written by the awaitable, read by the frame loop.
struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0;  // a duration until the loop turns it into a deadline
  std::function<bool()> condition;
  std::coroutine_handle<> child;  // an awaited routine, run to its end before the waiter resumes
};

class Coroutine {
 public:
  struct promise_type {
    WaitRequest wait;
    std::exception_ptr error;
    Coroutine get_return_object() {
      return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle handle) : handle_(handle) {}
  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() { Destroy(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine from inside another runs it to its end before the outer one continues.
  struct Awaiter {
    Coroutine& routine;
    bool await_ready() const noexcept { return !routine.Valid(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> outer);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{*this}; }

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct RoutineState;

// Identifies a running routine for StopCoroutine; reads as finished once it ends.
class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  explicit CoroutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool IsRunning() const;
  const std::weak_ptr<RoutineState>& State() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

namespace detail {
template <WaitKind Kind>
struct SimpleWait {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle handle) const noexcept {
    handle.promise().wait = WaitRequest{Kind, seconds, {}, {}};
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::SimpleWait<WaitKind::GameSeconds> WaitForSeconds(float seconds) {
  return {seconds};
}
inline detail::SimpleWait<WaitKind::RealSeconds> WaitForSecondsRealtime(float seconds) {
  return {seconds};
}
inline detail::SimpleWait<WaitKind::NextFrame> NextFrame() {
  return {};
}
inline detail::SimpleWait<WaitKind::EndOfFrame> WaitForEndOfFrame() {
  return {};
}

// The condition is first checked on the next frame's routine pass: these always wait at least a frame.
//
// GCC 12 destroys twice a temporary that is brace-initialised inside a co_await expression (an
// aggregate, or a lambda that captures by value something with a destructor). So these are not
// aggregates, and a lambda that owns state is named before the co_await:
//   auto ready = [shared] { return shared->done; };
//   co_await WaitUntil(ready);
class WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle handle) {
    handle.promise().wait = WaitRequest{WaitKind::Until, 0, std::move(condition_), {}};
  }
  void await_resume() const noexcept {}

 private:
  std::function<bool()> condition_;
};

class WaitWhile {
 public:
  explicit WaitWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle handle) {
    handle.promise().wait = WaitRequest{
        WaitKind::Until, 0, [whileTrue = std::move(condition_)] { return !whileTrue || !whileTrue(); }, {}};
  }
  void await_resume() const noexcept {}

 private:
  std::function<bool()> condition_;
};

// The frame loop's record of one running routine: a stack of frames, the innermost awaited routine on top.
struct RoutineState {
  std::vector<Coroutine::Handle> stack;
  const void* owner = nullptr;  // the Behaviour that started it
  double deadline = 0;
  std::int64_t resumeAfterFrame = 0;
  bool finished = false;

  RoutineState() = default;
  RoutineState(const RoutineState&) = delete;
  RoutineState& operator=(const RoutineState&) = delete;
  ~RoutineState() {
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
      it->destroy();
  }
  Coroutine::Handle Top() const { return stack.back(); }
};

template <class P>
void Coroutine::Awaiter::await_suspend(std::coroutine_handle<P> outer) {
  outer.promise().wait = WaitRequest{WaitKind::Routine, 0, {}, routine.Release()};
}

inline bool CoroutineHandle::IsRunning() const {
  auto state = state_.lock();
  return state && !state->finished;
}

}  // namespace engine
