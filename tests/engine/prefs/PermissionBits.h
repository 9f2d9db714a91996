#pragma once
// Permission bits that bind for a test even when it runs as root, and modes set for one scope.
//
// Root passes permission checks through two capabilities; BindingPermissionBits drops them from this
// thread's effective set and raises them again when it ends (they stay permitted, so that is allowed).
// Chmod alone would test nothing as root, and a seam would test the seam: this way the store meets the
// same refusals from the same system calls as for any user. Binds() probes that the bits really stop
// this thread; a test skips, saying why, on a system where they do not.

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace prefstest {

class BindingPermissionBits {
 public:
  // Probes with a read-only file made in `writableFolder`.
  explicit BindingPermissionBits(const std::filesystem::path& writableFolder) {
    saved_ = Capget(original_);
    if (saved_) {
      __user_cap_data_struct lowered[2] = {original_[0], original_[1]};
      lowered[0].effective &= ~(Bit(CAP_DAC_OVERRIDE) | Bit(CAP_DAC_READ_SEARCH));
      if (!Capset(lowered)) why_ = "cannot drop CAP_DAC_OVERRIDE: " + Errno();
    }
    if (why_.empty()) Probe(writableFolder / "permission-probe");
  }
  ~BindingPermissionBits() {
    if (saved_) Capset(original_);
  }
  BindingPermissionBits(const BindingPermissionBits&) = delete;
  BindingPermissionBits& operator=(const BindingPermissionBits&) = delete;

  bool Binds() const { return why_.empty(); }
  const std::string& Why() const { return why_; }

 private:
  static unsigned Bit(int capability) { return 1u << capability; }
  static std::string Errno() { return std::generic_category().message(errno); }

  static bool Capget(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
  }
  static bool Capset(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
  }

  void Probe(const std::filesystem::path& probe) {
    std::ofstream(probe) << "probe";
    chmod(probe.c_str(), 0444);
    int fd = open(probe.c_str(), O_WRONLY);
    if (fd >= 0) {
      why_ = "this process writes read-only files anyway: permission bits cannot be tested here";
      close(fd);
    }
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
  }

  __user_cap_data_struct original_[2] = {};
  bool saved_ = false;
  std::string why_;
};

// Sets a file's or folder's mode, and puts it back however the scope ends, so the temporary folder can
// still be removed after a failed assertion.
class ScopedMode {
 public:
  ScopedMode(std::filesystem::path path, mode_t mode) : path_(std::move(path)) {
    struct stat status {};
    if (stat(path_.c_str(), &status) != 0) return;
    original_ = status.st_mode & 07777;
    chmod(path_.c_str(), mode);
  }
  ~ScopedMode() { Restore(); }
  ScopedMode(const ScopedMode&) = delete;
  ScopedMode& operator=(const ScopedMode&) = delete;

  void Restore() {
    if (original_ == kNone) return;
    chmod(path_.c_str(), original_);
    original_ = kNone;
  }

 private:
  static constexpr mode_t kNone = ~mode_t{0};
  std::filesystem::path path_;
  mode_t original_ = kNone;
};

}  // namespace prefstest
