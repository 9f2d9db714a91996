#pragma once
// Runs a program to its end with its standard output and error captured in files, for tests of the
// built executable.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct ProcessOutcome {
  int status = -1;  // the exit status, or -1 when the process did not exit normally
  std::string out;
  std::string err;
};

// Starts `args` (the program first) with stdout and stderr written to `out` and `err`; 0 when it could
// not be started.
pid_t SpawnProcess(const std::vector<std::string>& args, const std::filesystem::path& out,
                   const std::filesystem::path& err);
// Waits for `child` and reads what it wrote to `out` and `err`; a child of 0 gives status -1.
ProcessOutcome FinishProcess(pid_t child, const std::filesystem::path& out, const std::filesystem::path& err);

// Runs `args` with stdout and stderr written to files in `folder`, and waits.
ProcessOutcome RunProcess(const std::vector<std::string>& args, const std::filesystem::path& folder);

std::string ReadFile(const std::filesystem::path& file);

}  // namespace testsupport
