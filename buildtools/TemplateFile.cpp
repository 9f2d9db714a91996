/*
 * Reads a template as raw bytes and replaces it through a temporary file. The POSIX calls report
 * errno and the filesystem calls an error code; both end in Fail, which throws them as one
 * exception type.
 */
#include "buildtools/TemplateFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tapfit {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error) {
  throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// Writes all of `text` and flushes it to the disk; the errno of the first failure, or 0.
int WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    // May take only part of the text, so the loop drops what was written and continues with the
    // rest.
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  // The data has to be on the disk before the rename makes it the template.
  return ::fsync(descriptor) == 0 ? 0 : errno;
}

}  // namespace

std::string TemplateFile::Read(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) Fail("no template", path, error ? error.value() : ENOENT);
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) Fail("cannot read the template", path, errno != 0 ? errno : EIO);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) Fail("cannot read the template", path, EIO);
  return text;
}

void TemplateFile::Write(const fs::path& path, std::string_view text) {
  const fs::path temporary = path.string() + ".tmp";
  const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) Fail("cannot write beside the template", temporary, errno);
  int error = WriteAll(descriptor, text);
  // A failed close counts as a failed write, but does not hide an earlier error.
  if (::close(descriptor) != 0 && error == 0) error = errno;
  std::error_code code;
  if (error == 0) {
    const fs::file_status original = fs::status(path, code);
    if (!code && fs::exists(original)) fs::permissions(temporary, original.permissions(), code);
    if (!code) fs::rename(temporary, path, code);
  }
  if (error != 0 || code) {
    // The clean-up has its own code, so the reported cause stays the original one.
    std::error_code ignored;
    fs::remove(temporary, ignored);
    Fail("cannot replace the template", path, error != 0 ? error : code.value());
  }
}

}  // namespace tapfit
