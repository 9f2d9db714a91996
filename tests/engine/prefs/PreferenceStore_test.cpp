/*
 * Runs PreferenceStore against SQLite files in a temporary folder and checks the values, the files
 * and the log lines that result. The usual path is to write through one store, let it flush and
 * close, then open a second on the same file, so that values are seen to come from disk and not
 * from memory. Failure tests spoil, lock or close off the path first; several then lift the
 * obstacle and flush the same store again. The fixture owns the log and the folder, which outlive
 * the stores made in a test body.
 */
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/log/MemoryLogSink.h"
#include "engine/log/ScopedLogSink.h"
#include "tests/engine/prefs/PermissionBits.h"
#include "tests/engine/prefs/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Copies the raw stream buffer, so newlines and NUL bytes survive. A file that cannot be opened
// gives an empty string, not a failure, so a caller that cares must check that it exists.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the old content entirely. The stream closes on return, so the bytes are in place before
// the next line opens the file. Errors are not reported.
void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Constant SQL straight into a database file, to lay out files the store did not write.
void ExecRaw(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  int code = sqlite3_exec(db, sql, nullptr, nullptr, &error);
  // The message is copied before it is freed, and the assertion waits until the connection is
  // closed, because a failing ASSERT_EQ returns from this function at once.
  std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(code, SQLITE_OK) << message;
}

// Counts entries of every log type, each once however often the text occurs in it. The tests use
// it to show that a reason is given a single time among several error lines.
std::size_t LinesContaining(const MemoryLogSink& log, std::string_view text) {
  const std::vector<LogEntry> entries = log.Entries();
  return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [&](const LogEntry& entry) {
    return entry.message.find(text) != std::string::npos;
  }));
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // directory_iterator promises no order, so the names are sorted to make comparison with an
  // expected list stable.
  std::sort(names.begin(), names.end());
  return names;
}

class PreferenceStoreTest : public ::testing::Test {
 protected:
  // TearDown runs even after a failed assertion, so the console is switched back on for the next
  // test in any case.
  void SetUp() override { Log::SetConsoleEnabled(false); }
  void TearDown() override { Log::SetConsoleEnabled(true); }

  // Order matters: logScope is built on log, and members are destroyed in reverse, so the scope
  // ends before its sink does. A store local to a test body goes earlier still, so its last flush
  // still finds the folder and the sink.
  MemoryLogSink log;
  ScopedLogSink logScope{log};
  prefstest::TempFolder folder;
  fs::path file = folder / "prefs.sqlite";
};

TEST_F(PreferenceStoreTest, AnyKeyTextRoundTripsThroughTheFile) {
  const std::vector<std::string> keys = {
      "",
      " ",
      "  padded key  ",
      "a/b\\c",
      "it's",
      "say \"hi\"",
      "<tag>&amp;",
      "'); DROP TABLE prefs; --",
      "ключ",
      "鍵",
      "line\nbreak",
      std::string(10 * 1024, 'k'),
      std::string(10 * 1024, 'k') + "x",  // differs from the one above only in its last byte
  };
  {
    PreferenceStore store(file);
    // Value i goes under key i, so two keys confused with each other show up as a wrong value and
    // not just as a wrong count.
    for (std::size_t i = 0; i < keys.size(); ++i)
      store.SetString(keys[i], "value " + std::to_string(i));
    ASSERT_TRUE(store.Flush());
  }
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.Count(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE("key #" + std::to_string(i));
    EXPECT_TRUE(reopened.HasKey(keys[i]));
    EXPECT_EQ(reopened.GetString(keys[i], "missing"), "value " + std::to_string(i));
  }
  // No entry of any type: odd keys are ordinary input, and starting without a file is not worth a
  // warning.
  EXPECT_EQ(log.Count(), 0u);
}

TEST_F(PreferenceStoreTest, ValuesReadBackExactlyAfterReopening) {
  // Kept and compared as bit patterns, because float comparison would hide errors: -0.0f equals
  // 0.0f, and a NaN does not equal even itself.
  const std::vector<std::uint32_t> floatBits = {
      std::bit_cast<std::uint32_t>(0.0f),
      std::bit_cast<std::uint32_t>(-0.0f),
      std::bit_cast<std::uint32_t>(0.1f),
      std::bit_cast<std::uint32_t>(std::numeric_limits<float>::denorm_min()),
      std::bit_cast<std::uint32_t>(std::numeric_limits<float>::max()),
      std::bit_cast<std::uint32_t>(std::numeric_limits<float>::infinity()),
      std::bit_cast<std::uint32_t>(-std::numeric_limits<float>::infinity()),
      std::bit_cast<std::uint32_t>(std::numeric_limits<float>::quiet_NaN()),
      0x7FC12345u,  // NaN with a payload
      0xFFC00001u,  // negative NaN
  };
  const std::vector<std::int32_t> ints = {0, -1, 1, std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max()};
  // The string with a NUL inside needs its length of 10 spelled out; built from the pointer alone
  // it would end after "nul".
  const std::vector<std::string> strings = {
      "",
      "first line\nsecond line\r\nthird",
      "🎯🔥 emoji",
      std::string("nul\0inside", 10),
      "{\"levels\":[0,1,2],\"currentLevelIndex\":3}",
      "\xC3\x28 not valid UTF-8",
      std::string(200 * 1024, 's'),
  };
  {
    PreferenceStore store(file);
    for (std::size_t i = 0; i < floatBits.size(); ++i)
      store.SetFloat("float" + std::to_string(i), std::bit_cast<float>(floatBits[i]));
    for (std::size_t i = 0; i < ints.size(); ++i)
      store.SetInt("int" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < strings.size(); ++i)
      store.SetString("string" + std::to_string(i), strings[i]);
    ASSERT_TRUE(store.Flush());
  }
  // The defaults passed below, 42 and "missing", are not among the stored values, so a lost entry
  // cannot pass for one that was read back.
  PreferenceStore reopened(file);
  for (std::size_t i = 0; i < floatBits.size(); ++i)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened.GetFloat("float" + std::to_string(i), 42.0f)),
              floatBits[i])
        << "float #" << i;
  for (std::size_t i = 0; i < ints.size(); ++i)
    EXPECT_EQ(reopened.GetInt("int" + std::to_string(i), 42), ints[i]) << "int #" << i;
  for (std::size_t i = 0; i < strings.size(); ++i)
    EXPECT_EQ(reopened.GetString("string" + std::to_string(i), "missing"), strings[i]) << "string #" << i;
}

TEST_F(PreferenceStoreTest, ALaterSetOfAnotherKindReplacesTheValue) {
  {
    PreferenceStore store(file);
    store.SetInt("k", 7);
    store.SetFloat("k", 2.5f);
    EXPECT_EQ(store.KindOf("k"), PreferenceKind::Float);
    EXPECT_EQ(store.GetFloat("k"), 2.5f);
    EXPECT_EQ(store.GetInt("k", -1), -1);  // another kind reads the default
    ASSERT_TRUE(store.Flush());
    // The float has already been flushed, so this has to replace a stored row of another kind, not
    // just a pending change.
    store.SetString("k", "text");
    ASSERT_TRUE(store.Flush());
  }
  PreferenceStore reopened(file);
  // One key, one row: the string took the place of the float and was not added beside it.
  EXPECT_EQ(reopened.Count(), 1u);
  EXPECT_EQ(reopened.KindOf("k"), PreferenceKind::String);
  EXPECT_EQ(reopened.GetString("k"), "text");
  EXPECT_EQ(reopened.GetFloat("k", -1.0f), -1.0f);
}

TEST_F(PreferenceStoreTest, TheDestructorFlushesPendingChanges) {
  {
    PreferenceStore store(file);
    store.SetString("k", "text");
    // Both changes to "k" are still pending when the scope ends. Only the later one may reach the
    // file, with its kind.
    store.SetInt("k", 3);
    EXPECT_TRUE(store.HasUnflushedChanges());
  }
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.KindOf("k"), PreferenceKind::Int);
  EXPECT_EQ(reopened.GetInt("k"), 3);
  EXPECT_EQ(reopened.GetString("k", "default"), "default");
  EXPECT_FALSE(reopened.HasUnflushedChanges());
}

TEST_F(PreferenceStoreTest, DeletionsTakeEffectAtOnceAndPersistAfterFlush) {
  {
    PreferenceStore store(file);
    for (const char* key : {"a", "b", "c", "d"})
      store.SetInt(key, 1);
    ASSERT_TRUE(store.Flush());
    store.DeleteKey("b");
    store.DeleteKey("c");
    store.SetInt("c", 2);  // set again before the flush: the new value wins
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("b", -1), -1);
    ASSERT_TRUE(store.Flush());
  }
  {
    PreferenceStore store(file);
    // Four keys were stored; "b" was deleted, and "c" was deleted but set again, which leaves "a",
    // "c" and "d".
    EXPECT_EQ(store.Count(), 3u);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("c"), 2);
    store.DeleteAll();
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_FALSE(store.HasKey("a"));
    // Set after DeleteAll but written by the same flush, so the clearing must come before the new
    // value or "after" would be lost with the rest.
    store.SetString("after", "kept");
    ASSERT_TRUE(store.Flush());
  }
  PreferenceStore store(file);
  EXPECT_EQ(store.Count(), 1u);
  EXPECT_EQ(store.GetString("after"), "kept");
}

TEST_F(PreferenceStoreTest, AMissingFileStartsEmptyAndIsCreatedByTheFirstFlush) {
  PreferenceStore store(file);
  EXPECT_EQ(store.Count(), 0u);
  EXPECT_TRUE(store.Flush());  // nothing to write
  // Neither the constructor nor a flush with nothing pending may leave a file behind.
  EXPECT_FALSE(fs::exists(file));
  store.SetInt("k", 1);
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(log.Count(), 0u);
}

TEST_F(PreferenceStoreTest, AFileRemovedWhileOpenIsWrittenAnewInFull) {
  PreferenceStore store(file);
  store.SetInt("early", 1);
  ASSERT_TRUE(store.Flush());
  // With "-wal" and "-shm" SQLite's side files go too, should they exist; fs::remove merely
  // returns false for a name that is not there.
  for (const char* suffix : {"", "-wal", "-shm"})
    fs::remove(file.string() + suffix);
  // Only "late" is pending now, yet the flush must write "early" as well, since the new file has
  // no row for it.
  store.SetInt("late", 2);
  ASSERT_TRUE(store.Flush());

  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("early"), 1);
  EXPECT_EQ(reopened.GetInt("late"), 2);
}

TEST_F(PreferenceStoreTest, AnEmptyPathKeepsEverythingInMemory) {
  PreferenceStore store;
  store.SetInt("k", 5);
  // With no path there is nowhere to write, but the flush still succeeds and clears the pending
  // state, so calling code needs no special case.
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(store.HasUnflushedChanges());
  EXPECT_EQ(store.GetInt("k"), 5);
  EXPECT_EQ(log.Count(), 0u);
}

// A real store file of a few pages, closed so that everything is in the main file.
std::string ValidDatabaseBytes(const fs::path& path) {
  {
    // The inner scope closes the store before its bytes are read. 300 values of 100 characters
    // make at least 30000 bytes, so the file reaches well past offset 4104, where DamagedPages
    // begins its damage.
    PreferenceStore store(path);
    for (int i = 0; i < 300; ++i)
      store.SetString("key" + std::to_string(i), std::string(100, 'v'));
  }
  std::string bytes = ReadBytes(path);
  // Leaves the path free, so that the caller can put its damaged copy there.
  fs::remove(path);
  return bytes;
}

// One way to spoil a file: make lays it out at the given path. The name becomes part of the test's
// name, so it must be unique and hold only letters and digits.
struct DamagedFile {
  const char* name;
  void (*make)(const fs::path& file);
};

// The cases fall into three kinds: bytes that are no database at all, a real store file cut short
// or overwritten, and sound SQLite files whose tables or version are not the store's. The cut at
// 60 bytes falls inside SQLite's 100-byte file header, while the cut at half leaves the header
// whole but loses pages.
const DamagedFile kDamagedFiles[] = {
    {"GarbageBytes",
     [](const fs::path& file) {
       std::string garbage;
       for (int i = 0; i < 500; ++i)
         garbage += "this is not a database ";
       WriteBytes(file, garbage);
     }},
    {"TruncatedToHalf",
     [](const fs::path& file) {
       std::string bytes = ValidDatabaseBytes(file);
       WriteBytes(file, bytes.substr(0, bytes.size() / 2));
     }},
    {"TruncatedInsideTheHeader",
     [](const fs::path& file) { WriteBytes(file, ValidDatabaseBytes(file).substr(0, 60)); }},
    {"DamagedPages",
     [](const fs::path& file) {
       std::string bytes = ValidDatabaseBytes(file);
       // Bytes 4104, 4201, 4298 and so on are overwritten. The header and everything else before
       // 4104 stay intact, so a look at the start of the file would not reveal the damage.
       for (std::size_t i = 4096 + 8; i < bytes.size(); i += 97)
         bytes[i] = static_cast<char>(0xA5);
       WriteBytes(file, bytes);
     }},
    {"AnotherSchema",
     [](const fs::path& file) { ExecRaw(file, "CREATE TABLE scores(name TEXT, points INTEGER);"); }},
    {"PrefsTableWithoutAKey",
     [](const fs::path& file) {
       // The column names and the version are those of a file the store accepts, but the primary
       // key and the NOT NULL constraints are absent, so checking names and version alone would
       // let it through.
       ExecRaw(file, "CREATE TABLE prefs(key TEXT, kind INTEGER, value); PRAGMA user_version = 1;");
     }},
    {"NewerSchemaVersion",
     [](const fs::path& file) {
       // The table is laid out as the store expects and only the version differs, 7 where 1 is
       // accepted. Such a file is kept aside like a damaged one, neither read nor overwritten.
       ExecRaw(file,
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL);"
               "PRAGMA user_version = 7;");
     }},
};

class DamagedFileTest : public PreferenceStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, IsMovedAsideLoggedAndReplacedByAnEmptyStore) {
  GetParam().make(file);
  const std::string original = ReadBytes(file);
  // Making the file may have run a store of its own, so the counts below start from here.
  log.Clear();
  const fs::path aside = file.string() + ".corrupt-1";

  PreferenceStore store(file);
  EXPECT_EQ(store.Count(), 0u);
  // The path is vacant after the move; a new file appears only with the flush further down.
  EXPECT_FALSE(fs::exists(file));
  ASSERT_TRUE(fs::exists(aside));
  // Compared inside EXPECT_TRUE, so a mismatch does not print two whole binary files.
  EXPECT_TRUE(ReadBytes(aside) == original);  // kept as it was, for whoever wants to look
  ASSERT_EQ(log.Count(LogType::Error), 1u);
  EXPECT_TRUE(log.Contains(LogType::Error, "'" + file.string() + "'"));
  EXPECT_TRUE(log.Contains(LogType::Error, "'" + aside.string() + "'"));

  store.SetInt("fresh", 1);
  ASSERT_TRUE(store.Flush());
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.Count(), 1u);
  EXPECT_EQ(reopened.GetInt("fresh"), 1);
  // Still the one error from the start: the replacement file opens without complaint.
  EXPECT_EQ(log.Count(LogType::Error), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(kDamagedFiles),
                         [](const ::testing::TestParamInfo<DamagedFile>& info) { return info.param.name; });

TEST_F(PreferenceStoreTest, ASecondDamagedFileTakesTheNextFreeName) {
  // Occupies the first name. On POSIX a rename onto an existing file replaces it silently, so the
  // store must look for a free number or the earlier copy would be lost.
  WriteBytes(file.string() + ".corrupt-1", "an earlier one");
  WriteBytes(file, std::string(8192, 'x'));
  PreferenceStore store(file);
  EXPECT_EQ(ReadBytes(file.string() + ".corrupt-1"), "an earlier one");
  EXPECT_EQ(ReadBytes(file.string() + ".corrupt-2"), std::string(8192, 'x'));
}

TEST_F(PreferenceStoreTest, RowsOfAnUnknownKindAreSkippedWithAWarning) {
  // Five rows, one usable. 'odd kind' has kind 9, 'text as int' holds text under the kind that
  // 'good' uses for an integer, 'too wide' is 2 to the power 32 and would wrap to 0 in 32 bits,
  // and 'real as float' holds a plain SQL real, which is refused under kind 1. That makes four
  // warnings.
  ExecRaw(file,
          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL);"
          "PRAGMA user_version = 1;"
          "INSERT INTO prefs VALUES('good', 0, 5), ('odd kind', 9, 1), ('text as int', 0, 'x'),"
          "  ('too wide', 0, 4294967296), ('real as float', 1, 1.5);");
  PreferenceStore store(file);
  EXPECT_EQ(store.Count(), 1u);
  EXPECT_EQ(store.GetInt("good"), 5);
  EXPECT_EQ(log.Count(LogType::Warning), 4u);
  EXPECT_TRUE(log.Contains(LogType::Warning, "\"odd kind\""));
  EXPECT_EQ(log.Count(LogType::Error), 0u);
  EXPECT_TRUE(fs::exists(file));  // a few bad rows do not cost the good ones
}

TEST_F(PreferenceStoreTest, AnUnwritableLocationLogsEachFailedFlushAndKeepsTheValues) {
  // A file where the folder should be stops even a privileged user, unlike permission bits.
  const fs::path blocker = folder / "blocked";
  WriteBytes(blocker, "a file, not a folder");
  const fs::path blockedFile = blocker / "prefs.sqlite";

  PreferenceStore store(blockedFile);
  store.SetInt("score", 10);
  store.SetString("name", "ana");
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(log.Contains(LogType::Error, blockedFile.string()));
  EXPECT_EQ(store.GetInt("score"), 10);
  EXPECT_TRUE(store.HasUnflushedChanges());

  // Changes a value that already failed to save; the later flush must write 11, not the 10 of the
  // first attempt.
  store.SetInt("score", 11);
  EXPECT_FALSE(store.Flush());
  // One for each failed flush. The constructor found nothing to read there and logged nothing.
  EXPECT_EQ(log.Count(LogType::Error), 2u);

  fs::remove(blocker);
  fs::create_directories(blocker);
  ASSERT_TRUE(store.Flush());  // the location is back: every pending change goes out
  PreferenceStore reopened(blockedFile);
  EXPECT_EQ(reopened.GetInt("score"), 11);
  EXPECT_EQ(reopened.GetString("name"), "ana");
}

TEST_F(PreferenceStoreTest, AFolderInPlaceOfTheFileIsLeftAloneAndLogged) {
  // The subfolder keeps the folder from being empty, and its survival shows that nothing was
  // cleared away to make room.
  fs::create_directories(file / "inside");
  {
    PreferenceStore store(file);
    EXPECT_TRUE(log.Contains(LogType::Error, file.string()));
    store.SetInt("k", 1);
    EXPECT_FALSE(store.Flush());
  }  // the destructor's flush fails too, logged, and nothing crashes
  EXPECT_TRUE(fs::is_directory(file / "inside"));
  // One from the constructor, one from the explicit flush and one from the destructor's flush.
  EXPECT_EQ(log.Count(LogType::Error), 3u);
}

// The flags say what loses its write permission. A read-only folder is enough to stop a save even
// when the file is writable, because SQLite creates its journal files beside the database.
struct ReadOnlyPlace {
  const char* name;
  bool file;
  bool folder;
};

const ReadOnlyPlace kReadOnlyPlaces[] = {
    {"File", true, false},
    {"Folder", false, true},
    {"FileAndFolder", true, true},
};

class ReadOnlyStoreTest : public PreferenceStoreTest, public ::testing::WithParamInterface<ReadOnlyPlace> {};

TEST_P(ReadOnlyStoreTest, IsReadInFullAndLeftExactlyAsItWas) {
  {
    PreferenceStore store(file);
    store.SetInt("counter", 41);
    store.SetString("name", "ana");
  }
  const std::string original = ReadBytes(file);
  // Must come before the modes are set, since its probe creates a file in this folder. Being
  // destroyed last, it also keeps the permission bits binding until both modes are back.
  prefstest::BindingPermissionBits bits(folder.Path());
  if (!bits.Binds()) GTEST_SKIP() << bits.Why();
  prefstest::ScopedMode fileMode(file, GetParam().file ? 0444 : 0644);
  prefstest::ScopedMode folderMode(folder.Path(), GetParam().folder ? 0555 : 0755);

  PreferenceStore store(file);
  EXPECT_EQ(store.Count(), 2u);
  EXPECT_EQ(store.GetInt("counter"), 41);
  EXPECT_EQ(store.GetString("name"), "ana");
  EXPECT_EQ(log.Count(LogType::Error), 1u);  // said at once: nothing will be saved
  store.SetInt("counter", 42);
  EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(store.Flush());
  // One when the store was opened and one for each of the two flushes; the reason itself appears
  // in just one of them, as the next check shows.
  EXPECT_EQ(log.Count(LogType::Error), 3u);
  EXPECT_EQ(LinesContaining(log, "attempt to write a readonly database"), 1u);
  EXPECT_EQ(LinesContaining(log, "not a readable preference database"), 0u);
  EXPECT_EQ(store.GetInt("counter"), 42);
  EXPECT_TRUE(ReadBytes(file) == original);
  // No journal files left behind either: read-only ones would block writes once the file is writable.
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"prefs.sqlite"});

  // Restored by hand so that the same store can try again. The destructors then do nothing, as
  // Restore forgets the mode once it has put it back.
  fileMode.Restore();
  folderMode.Restore();
  ASSERT_TRUE(store.Flush());
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("counter"), 42);
  EXPECT_EQ(reopened.GetString("name"), "ana");
}

INSTANTIATE_TEST_SUITE_P(Places, ReadOnlyStoreTest, ::testing::ValuesIn(kReadOnlyPlaces),
                         [](const ::testing::TestParamInfo<ReadOnlyPlace>& info) { return info.param.name; });

TEST_F(PreferenceStoreTest, ADamagedFileItMayNotWriteIsLeftInPlace) {
  WriteBytes(file, std::string(8192, 'x'));
  prefstest::BindingPermissionBits bits(folder.Path());
  if (!bits.Binds()) GTEST_SKIP() << bits.Why();
  // Only the file is read-only. Renaming needs write permission on the folder, not on the file, so
  // moving it aside would succeed here; the store has to refrain by its own decision.
  prefstest::ScopedMode fileMode(file, 0444);

  PreferenceStore store(file);
  EXPECT_EQ(store.Count(), 0u);
  store.SetInt("k", 1);
  EXPECT_FALSE(store.Flush());
  // One for the unreadable file at the start and one for the failed flush.
  EXPECT_EQ(log.Count(LogType::Error), 2u);
  EXPECT_EQ(LinesContaining(log, "not a readable preference database"), 1u);
  EXPECT_EQ(ReadBytes(file), std::string(8192, 'x'));
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"prefs.sqlite"});
}

// A second connection holding the file as another game instance in exclusive locking mode does: nobody
// else may even read it until it lets go.
class FileLock {
 public:
  // BEGIN EXCLUSIVE takes the lock at once instead of at the first write. The checks are EXPECT
  // and not ASSERT because ASSERT returns a void value, which a constructor cannot do.
  explicit FileLock(const fs::path& path) {
    EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
              SQLITE_OK);
  }
  ~FileLock() { Release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Closing the connection rolls back its open transaction and gives up the lock. The null pointer
  // makes a second call, such as the destructor's, harmless: sqlite3_close accepts null and does
  // nothing.
  void Release() {
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};

constexpr std::chrono::milliseconds kNoWait{0};

TEST_F(PreferenceStoreTest, AFileLockedAtStartIsReadLaterUnderTheChangesMadeMeanwhile) {
  {
    PreferenceStore store(file);
    store.SetInt("counter", 41);
    store.SetString("name", "ana");
    store.SetFloat("volume", 0.5f);
    store.SetInt("tutorial done", 1);
  }
  FileLock lock(file);
  PreferenceStore store(file, kNoWait);
  EXPECT_EQ(store.Count(), 0u);
  EXPECT_EQ(log.Count(LogType::Error), 1u);
  store.SetFloat("volume", 0.8f);
  // The store does not know this key yet, but the deletion must be remembered all the same, or the
  // later merge would bring the key back.
  store.DeleteKey("tutorial done");
  store.SetString("fresh", "new");
  EXPECT_FALSE(store.Flush());  // nothing written over what could not be read
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(log.Count(LogType::Error), 3u);
  EXPECT_EQ(LinesContaining(log, "database is locked"), 1u);

  lock.Release();
  // The file can be read at last, so this flush has to take in the stored values, lay this
  // session's changes over them and write the result.
  ASSERT_TRUE(store.Flush());
  EXPECT_TRUE(log.Contains(LogType::Info, "'" + file.string() + "'"));
  auto expectMerged = [](const PreferenceStore& s) {
    // Four were stored; "tutorial done" goes and "fresh" comes, which makes four again.
    EXPECT_EQ(s.Count(), 4u);
    EXPECT_EQ(s.GetInt("counter"), 41);  // untouched this session: back from the file
    EXPECT_EQ(s.GetString("name"), "ana");
    EXPECT_EQ(s.GetFloat("volume"), 0.8f);  // set this session: newer than the file's
    EXPECT_FALSE(s.HasKey("tutorial done"));
    EXPECT_EQ(s.GetString("fresh"), "new");
  };
  expectMerged(store);
  // The same checks on a second store prove that the merged state reached the file and not just
  // the memory of the first.
  expectMerged(PreferenceStore(file));
}

TEST_F(PreferenceStoreTest, DeleteAllWhileTheFileIsLockedClearsTheStoredKeysToo) {
  {
    PreferenceStore store(file);
    store.SetInt("counter", 41);
  }
  FileLock lock(file);
  PreferenceStore store(file, kNoWait);
  // Nothing is visible to delete, yet the call must count against what the file holds. Otherwise
  // "counter" would return with the merge, and the store would end with two keys.
  store.DeleteAll();
  store.SetInt("fresh", 1);
  EXPECT_FALSE(store.Flush());
  lock.Release();
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(store.Count(), 1u);
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.Count(), 1u);
  EXPECT_EQ(reopened.GetInt("fresh"), 1);
}

// The store's file is "place/prefs.sqlite" in the test's folder.
struct UnopenablePlace {
  const char* name;
  const char* reason;  // the system's words for it
  bool storedBefore;   // a file with values was there before the place became unopenable
  bool seenAtStart;    // the store finds something to read, and says it cannot
  bool needsPermissionBits;
  // block makes the place unopenable and unblock undoes it. Both are plain function pointers, so
  // the lambdas in the table cannot capture anything and get the folder as an argument.
  void (*block)(const fs::path& place);
  void (*unblock)(const fs::path& place);
};

// In the first two cases the path leads to nothing, which at the start looks like a store not yet
// saved, so seenAtStart is false. In the other three something is there that cannot be opened,
// which costs one more error line.
const UnopenablePlace kUnopenablePlaces[] = {
    {"MissingFolder", "No such file or directory", false, false, false, [](const fs::path&) {},
     [](const fs::path& place) { fs::create_directories(place); }},
    {"FileInPlaceOfTheFolder", "Not a directory", false, false, false,
     [](const fs::path& place) { WriteBytes(place, "a file"); },
     [](const fs::path& place) {
       fs::remove(place);
       fs::create_directories(place);
     }},
    {"FolderInPlaceOfTheFile", "Is a directory", false, true, false,
     [](const fs::path& place) { fs::create_directories(place / "prefs.sqlite" / "inside"); },
     [](const fs::path& place) { fs::remove_all(place / "prefs.sqlite"); }},
    {"FileWithoutPermission", "Permission denied", true, true, true,
     [](const fs::path& place) { chmod((place / "prefs.sqlite").c_str(), 0); },
     [](const fs::path& place) { chmod((place / "prefs.sqlite").c_str(), 0644); }},
    {"FolderWithoutPermission", "Permission denied", true, true, true,
     [](const fs::path& place) { chmod(place.c_str(), 0); },
     [](const fs::path& place) { chmod(place.c_str(), 0755); }},
};

class UnopenablePlaceTest : public PreferenceStoreTest,
                            public ::testing::WithParamInterface<UnopenablePlace> {};

TEST_P(UnopenablePlaceTest, IsExplainedOnceNeverCalledDamagedAndWrittenOnceItOpens) {
  const UnopenablePlace& place = GetParam();
  const fs::path folderPath = folder / "place";
  const fs::path path = folderPath / "prefs.sqlite";
  // The store in this scope is destroyed at its end, so the value 7 is on disk before the place is
  // blocked.
  if (place.storedBefore) {
    fs::create_directories(folderPath);
    PreferenceStore before(path);
    before.SetInt("stored", 7);
  }
  prefstest::BindingPermissionBits bits(folder.Path());
  if (place.needsPermissionBits && !bits.Binds()) GTEST_SKIP() << bits.Why();
  place.block(folderPath);
  // Lifts the block even when an assertion ends the test early, so that the temporary folder can
  // still be removed. The done flag turns the destructor's call into a no-op after the explicit
  // one.
  struct Unblock {
    const UnopenablePlace& place;
    const fs::path& folderPath;
    bool done = false;
    void operator()() {
      if (!done) place.unblock(folderPath);
      done = true;
    }
    ~Unblock() { (*this)(); }
  } unblock{place, folderPath};

  PreferenceStore store(path);
  store.SetInt("fresh", 1);
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(store.Flush());
  // MissingFolder gives 3, one for each flush; FileWithoutPermission gives 4, as the constructor
  // reports too.
  EXPECT_EQ(log.Count(LogType::Error), 3u + (place.seenAtStart ? 1u : 0u));  // one line a failure
  EXPECT_EQ(LinesContaining(log, place.reason), 1u);                         // the reason once
  EXPECT_TRUE(log.Contains(LogType::Error, "'" + path.string() + "'"));
  EXPECT_EQ(LinesContaining(log, "not a readable preference database"), 0u);
  // A file that cannot be opened may be perfectly good, so it must not be set aside as a damaged
  // one would be.
  EXPECT_EQ(LinesContaining(log, "moved"), 0u);

  unblock();
  ASSERT_TRUE(store.Flush());
  EXPECT_FALSE(fs::exists(path.string() + ".corrupt-1"));
  PreferenceStore reopened(path);
  EXPECT_EQ(reopened.GetInt("fresh"), 1);
  // Where a file existed before, its 7 survives beside the new key, so the flush merged with it
  // instead of replacing it. Elsewhere the default of -1 comes back.
  EXPECT_EQ(reopened.GetInt("stored", -1), place.storedBefore ? 7 : -1);
}

// The readable names replace the index numbers that test names would otherwise end in.
INSTANTIATE_TEST_SUITE_P(Places, UnopenablePlaceTest, ::testing::ValuesIn(kUnopenablePlaces),
                         [](const ::testing::TestParamInfo<UnopenablePlace>& info) {
                           return info.param.name;
                         });

TEST_F(PreferenceStoreTest, ANewReasonForTheSameFailureIsExplainedAgain) {
  const fs::path place = folder / "place";
  PreferenceStore store(place / "prefs.sqlite");
  store.SetInt("k", 1);
  EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(store.Flush());
  // The same path now fails for a different reason: its parent was missing and is now a plain
  // file.
  WriteBytes(place, "a file where the folder should be");
  EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(store.Flush());
  // One line for each of the four flushes. The first and the third carry a reason, while the
  // second and the fourth repeat a failure already explained.
  EXPECT_EQ(log.Count(LogType::Error), 4u);
  EXPECT_EQ(LinesContaining(log, "No such file or directory"), 1u);
  EXPECT_EQ(LinesContaining(log, "Not a directory"), 1u);
}

}  // namespace
}  // namespace engine
