/*
 * Checks a web address and hands it to the desktop's opener program. Open asks Refusal first,
 * builds the argument list with Command, and runs it through the launcher set by SetLauncher or,
 * if there is none, through Spawn; a nonzero result is logged as an errno value. The launcher slot
 * is shared by all threads and guarded by its mutex. Success from Spawn means the program was
 * started, not that a page opened.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/log/Log.h"

extern char** environ;

namespace engine {
namespace {

constexpr const char* kOpener = "xdg-open";

struct LauncherSlot {
  std::mutex mutex;
  UrlOpener::Launcher launcher;  // empty: Spawn
};

LauncherSlot& Slot() {
  static LauncherSlot slot;
  return slot;
}

// Folds ASCII capitals in text only, so lower must already be lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != lower[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> UrlOpener::Refusal(std::string_view url) {
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7f) return "it holds a space, a control character or non-ASCII text";
  }
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) return "it has no scheme";
  const std::string_view scheme = url.substr(0, colon);
  if (!EqualsIgnoringCase(scheme, "http") && !EqualsIgnoringCase(scheme, "https"))
    return "only http and https addresses are opened";
  std::string_view rest = url.substr(colon + 1);
  if (!rest.starts_with("//")) return "it has no host";
  rest.remove_prefix(2);
  // From user@host:80/path this takes user@host:80, and dropping everything up to the last @
  // leaves host:80. A bare :80 is refused as having no host.
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  const std::size_t at = authority.rfind('@');
  if (at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (authority.empty() || authority.front() == ':') return "it has no host";
  return std::nullopt;
}

std::vector<std::string> UrlOpener::Command(std::string_view url) {
  return {kOpener, std::string(url)};
}

bool UrlOpener::Open(std::string_view url) {
  if (std::optional<std::string> refusal = Refusal(url)) {
    Log::Error("engine: refused to open the address \"" + std::string(url) + "\": " + *refusal);
    return false;
  }
  Launcher launcher;
  {
    // Copied under the lock and called after its release, so a launcher may itself call
    // SetLauncher without deadlock.
    LauncherSlot& slot = Slot();
    std::lock_guard lock(slot.mutex);
    launcher = slot.launcher;
  }
  const std::vector<std::string> command = Command(url);
  const int error = launcher ? launcher(command) : Spawn(command);
  if (error == 0) return true;
  Log::Error("engine: could not open " + std::string(url) + ": " + command.front() + ": " +
             std::strerror(error));
  return false;
}

UrlOpener::Launcher UrlOpener::SetLauncher(Launcher launcher) {
  LauncherSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  // After the swap the parameter holds the previous launcher, which lets a caller put it back.
  std::swap(slot.launcher, launcher);
  return launcher;
}

int UrlOpener::Spawn(const std::vector<std::string>& argv) {
  if (argv.empty()) return EINVAL;
  std::vector<char*> args;
  // The pointers borrow the strings in argv, which outlive the spawn call; the list must end with
  // a null.
  for (const std::string& arg : argv)
    args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t child = 0;
  const int error = posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ);
  if (error != 0) return error;
  // Reaped in the background: the opener may stay until the browser it started exits.
  std::thread([child] {
    int status = 0;
    // A signal can interrupt the wait; without the retry the ended child would stay a zombie.
    while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
    }
  }).detach();
  return 0;
}

}  // namespace engine
