#pragma once
// SIGTERM and SIGINT as a request to quit, for runs without a window. Nothing but setting a flag is safe
// inside a signal handler, so the handler does only that; the engine reads the flag at the end of each
// frame and quits there, on the main thread, as if the game had called Application::Quit(0): the quit
// notice goes out and the preferences are flushed before the process exits.
//
//   engine::QuitSignals quitSignals;  // for the life of the run
//
// While an instance lives a signal no longer ends the process at once. The flag is process-wide, as a
// signal is; instances nest, each putting back what it found.

#include <csignal>

namespace engine {

class QuitSignals {
 public:
  // Installs the handlers; clears any earlier record.
  QuitSignals();
  // Puts back the handlers found at construction.
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // Whether a signal arrived since the last call; clears the record.
  static bool TakePending();

 private:
  struct sigaction previousTerm_ {};
  struct sigaction previousInt_ {};
};

}  // namespace engine
