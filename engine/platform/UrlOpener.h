#pragma once
// Opens web addresses in the desktop's browser. Only http and https addresses go out, each as one
// argument of the desktop's opener program (xdg-open) started directly, never through a shell, so no
// character of an address can turn into a command. Refusals and failures are logged, never thrown.
//
//   UrlOpener::Open("https://example.com/help");   // true once the opener has started

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
 public:
  UrlOpener() = delete;

  // Starts the program argv[0] (looked up on PATH) with `argv`; returns 0, or the errno value that says
  // why it could not start.
  using Launcher = std::function<int(const std::vector<std::string>& argv)>;

  // Opens `url`; false, with a log line, when the address is refused or the opener does not start.
  static bool Open(std::string_view url);

  // Why Open refuses `url`, or none when it takes it: an http:// or https:// address (scheme in any
  // letter case) with a host, made of printable ASCII only (no spaces or control characters; other
  // characters have to be percent-encoded).
  static std::optional<std::string> Refusal(std::string_view url);
  // The command line that opens an accepted address: {"xdg-open", url}.
  static std::vector<std::string> Command(std::string_view url);

  // Puts `launcher` in place of the one in use (tests, so no browser starts) and returns that one; an
  // empty launcher restores Spawn.
  static Launcher SetLauncher(Launcher launcher);
  // The default launcher: posix_spawnp with the process's environment; the child is reaped by a
  // background thread, so nothing waits for the browser.
  static int Spawn(const std::vector<std::string>& argv);
};

}  // namespace engine
