/*
 * Launches a child program with posix_spawn, redirects its two output streams to files and returns
 * its exit status with the captured text. RunProcess chains SpawnProcess and FinishProcess; a
 * caller may use the two halves itself, as long as both get the same pair of paths. The files are
 * read only once waitpid has returned, so the child has finished writing.
 */
#include "support/TapfitProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>

extern char** environ;

namespace testsupport {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

pid_t SpawnProcess(const std::vector<std::string>& args, const std::filesystem::path& out,
                   const std::filesystem::path& err) {
  // posix_spawn takes writable char pointers, so argv points into these copies; resizing the
  // vector after this would leave the pointers dangling.
  std::vector<std::string> copies = args;
  std::vector<char*> argv;
  for (std::string& arg : copies)
    argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t child = 0;
  // posix_spawn does not search PATH, so the first argument must be a path to the program.
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : 0;
}

ProcessOutcome FinishProcess(pid_t child, const std::filesystem::path& out,
                             const std::filesystem::path& err) {
  ProcessOutcome outcome;
  if (child == 0) return outcome;
  int wait = 0;
  if (waitpid(child, &wait, 0) == child && WIFEXITED(wait)) outcome.status = WEXITSTATUS(wait);
  outcome.out = ReadFile(out);
  outcome.err = ReadFile(err);
  return outcome;
}

ProcessOutcome RunProcess(const std::vector<std::string>& args, const std::filesystem::path& folder) {
  const std::filesystem::path out = folder / "stdout.txt";
  const std::filesystem::path err = folder / "stderr.txt";
  const pid_t child = SpawnProcess(args, out, err);
  if (child == 0) {
    ProcessOutcome outcome;
    outcome.err = "could not start " + args.front();
    return outcome;
  }
  return FinishProcess(child, out, err);
}

}  // namespace testsupport
