#pragma once
// Runs a program to its end with its standard output and error captured in files, for tests of the
// built executable.

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct ProcessOutcome {
  int status = -1;  // the exit status, or -1 when the process did not exit normally
  std::string out;
  std::string err;
};

// Runs `args` (the program first) with stdout and stderr written to files in `folder`, and waits.
ProcessOutcome RunProcess(const std::vector<std::string>& args, const std::filesystem::path& folder);

std::string ReadFile(const std::filesystem::path& file);

}  // namespace testsupport
