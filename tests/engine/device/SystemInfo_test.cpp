/*
 * Checks the hardware facts read from the machine's files and the device id kept in the data
 * folder. The facts tests lay out a small file tree in a temporary folder and read it as if it
 * were the system root. The id tests start a fresh engine for each reading, so an id that comes
 * back the same must have come from the file and not from memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/device/SystemInfo.h"
#include "engine/log/MemoryLogSink.h"
#include "engine/log/ScopedLogSink.h"
#include "support/TempFolder.h"

namespace {

using engine::DeviceFacts;
using engine::SystemInfo;

// Fractions are cut, not rounded: 2803000 kHz gives 2803 MHz, 2596.9 MHz gives 2596, 24680644 kB /
// 1024 gives 24102 MB and 1023 kB gives 0. A value that is missing, negative or not a number gives
// 0, and one too large for an int stops at 2147483647. The MemTotalHuge line shows that the whole
// key has to match, not just its beginning.
TEST(DeviceFactsTest, FrequencyAndMemoryComeFromTheMachinesFiles) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> files;
    int mhz;
    int mb;
  };
  const std::vector<Case> cases = {
      {"the highest frequency the kernel gives, in kHz",
       {{"sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "2803000\n"},
        {"proc/cpuinfo", "cpu MHz\t\t: 1200.000\n"},
        {"proc/meminfo", "MemTotal:       24680644 kB\nMemFree:         7841116 kB\n"}},
       2803,
       24102},
      {"else the highest processor's current frequency",
       {{"proc/cpuinfo", "processor\t: 0\ncpu MHz\t\t: 1996.2\n\nprocessor\t: 1\ncpu MHz\t\t: 2596.9\n"},
        {"proc/meminfo", "MemTotal: 1023 kB\n"}},
       2596,
       0},
      {"nothing said: zero", {{"proc/cpuinfo", "processor\t: 0\nBogoMIPS\t: 38.40\n"}}, 0, 0},
      {"malformed values: zero",
       {{"sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "fast\n"},
        {"proc/cpuinfo", "cpu MHz : -5\ncpu MHz : nan\n"},
        {"proc/meminfo", "MemTotal: lots\nMemTotalHuge: 99999999 kB\n"}},
       0,
       0},
      {"values too large to be true stay in range",
       {{"proc/cpuinfo", "cpu MHz : 1e300\n"}, {"proc/meminfo", "MemTotal: 1e300 kB\n"}},
       2147483647,
       2147483647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder per case, so a file from one case cannot answer for a file the next one leaves
    // out.
    testsupport::TempFolder root;
    for (const auto& [file, content] : c.files)
      root.Write(file, content);
    const DeviceFacts facts = DeviceFacts::Read(root.Path());
    EXPECT_EQ(facts.processorFrequencyMHz, c.mhz);
    EXPECT_EQ(facts.systemMemorySizeMB, c.mb);
    EXPECT_GT(facts.processorCount, 0);  // this machine's, from the system
  }
}

class DeviceIdTest : public ::testing::Test {
 protected:
  // The id an engine on `folder` reports (an empty folder: none).
  static std::string IdOn(const std::string& folder) {
    // The engine ends with this call, so two calls of IdOn stand for two runs of the program.
    engine::Engine engine;
    engine.GetApplication().SetPersistentDataPath(folder);
    const std::string id = SystemInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), id);  // the same for the whole run
    return id;
  }

  std::filesystem::path IdFile() const { return data.Path() / SystemInfo::kIdFileName; }

  testsupport::TempFolder data;
  engine::MemoryLogSink log;
  // Holds a reference to `log`, so it must stay declared after it: it is then built later and
  // destroyed first.
  engine::ScopedLogSink logScope{log};
};

TEST_F(DeviceIdTest, TheIdIsMadeOnceAndKeptInTheDataFolder) {
  // Neither folder exists yet, so keeping the id also depends on both being created.
  const std::string first = IdOn(data.PathText() + "/new/folder");
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(IdOn(data.PathText() + "/new/folder"), first);

  testsupport::TempFolder other;
  EXPECT_NE(IdOn(other.PathText()), first);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
}

// The third content has the right length but upper-case digits, and it is replaced too: an id is
// 32 lower-case hexadecimal digits.
TEST_F(DeviceIdTest, AFileWithoutAnIdIsReplacedAndSaidSo) {
  for (const char* content : {"", "not an id\n", "0123456789ABCDEF0123456789ABCDEF\n"}) {
    SCOPED_TRACE(content);
    data.Write(SystemInfo::kIdFileName, content);
    const std::string id = IdOn(data.PathText());
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "holds no device id"));
    // The second run raises no new id, which shows that the replacement was written to the file.
    EXPECT_EQ(IdOn(data.PathText()), id);
  }
}

TEST_F(DeviceIdTest, WithoutADataFolderOrAWritableFileTheIdLastsForTheRun) {
  const std::string a = IdOn("");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no data folder"));
  // With nowhere to keep it, the next engine makes another id.
  EXPECT_NE(IdOn(""), a);

  // The data folder is a file: nothing can be written under it.
  data.Write("blocked", "");
  EXPECT_EQ(IdOn(data.PathText() + "/blocked").size(), 32u);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "could not write"));
}

TEST(SystemInfoTest, FactsAreTheMachinesUnlessATestGivesItsOwn) {
  engine::Engine engine;
  EXPECT_EQ(SystemInfo::ProcessorCount(), DeviceFacts::Read().processorCount);
  // In order: megahertz, megabytes and processor count.
  engine.Module<SystemInfo>().SetFacts({1400, 1000, 4});
  EXPECT_EQ(SystemInfo::ProcessorFrequency(), 1400);
  EXPECT_EQ(SystemInfo::SystemMemorySize(), 1000);
  EXPECT_EQ(SystemInfo::ProcessorCount(), 4);
}

}  // namespace
