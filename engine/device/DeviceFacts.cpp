#include "engine/device/DeviceFacts.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
namespace {

// The number at the start of `text` after leading blanks; nullopt when there is none.
std::optional<double> LeadingNumber(std::string_view text) {
  const auto start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data() || !std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

// A count that fits an int: what a fact too large to be true would otherwise overflow into.
int Clamped(double value) {
  return static_cast<int>(std::min(value, static_cast<double>(std::numeric_limits<int>::max())));
}

// The value of each "key : value" line of a /proc text whose key is `key`.
template <class Use>
void ForEachValue(const std::filesystem::path& file, std::string_view key, Use&& use) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string_view name(line.data(), colon);
    name = name.substr(0, name.find_last_not_of(" \t") + 1);
    if (name == key) use(std::string_view(line).substr(colon + 1));
  }
}

int ProcessorFrequencyMHz(const std::filesystem::path& root) {
  std::ifstream maxFrequency(root / "sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  std::string line;
  if (std::getline(maxFrequency, line)) {
    if (const auto kHz = LeadingNumber(line)) return Clamped(*kHz / 1000.0);
  }
  double highest = 0;
  ForEachValue(root / "proc/cpuinfo", "cpu MHz", [&](std::string_view value) {
    if (const auto mhz = LeadingNumber(value)) highest = std::max(highest, *mhz);
  });
  return Clamped(highest);
}

int SystemMemoryMB(const std::filesystem::path& root) {
  double kB = 0;
  ForEachValue(root / "proc/meminfo", "MemTotal", [&](std::string_view value) {
    if (const auto total = LeadingNumber(value)) kB = *total;
  });
  return Clamped(kB / 1024.0);
}

int ProcessorCount() {
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(std::min<long>(online, std::numeric_limits<int>::max())) : 0;
}

}  // namespace

DeviceFacts DeviceFacts::Read(const std::filesystem::path& root) {
  return {ProcessorFrequencyMHz(root), SystemMemoryMB(root), ProcessorCount()};
}

}  // namespace engine
