#pragma once
// The device preference store: 32-bit integers, 32-bit floats and strings by key, held in memory and
// committed to one SQLite database file by Flush. Main thread only; there is no lock.
//
// Writes are visible at once. Flush writes every change since the last flush in one transaction
// (WAL journal, synchronous FULL), so a crash keeps either the old or the new state of a flush, never a
// mix of both. Any key text is legal, the empty key included. A key holds one kind at a time: a set of
// another kind replaces the value, and a getter of another kind reads its default.
//
// Opening never fails and writes nothing before the file has been read. A missing file starts empty and
// is created by the first flush that has something to write. A file that cannot be read as a preference
// database (not a database, damaged, another schema) is renamed to "<path>.corrupt-<n>" with its WAL
// file, the move is logged as an error naming both paths, and the store starts empty; one the store may
// not write is left where it is.
//
// A file that is there but cannot be read (locked by another process past the busy timeout, no
// permission, a folder in its place) starts the store with defaults and is never written over: each
// flush first tries the read again, and returns false with an error until it succeeds. Then what was set
// or deleted meanwhile wins, being the newer, and DeleteAll meanwhile covers the stored keys too; every
// other stored key comes back. So settings changed meanwhile stay changed and untouched progress is
// kept, while a value computed meanwhile from a default (a counter) is written as it was computed.
//
// A file that can be read but not written (read-only file or folder) is read in full and left exactly
// as it was, with no journal files added: it is read as an immutable snapshot when no journal beside it
// holds commits, since SQLite cannot put its journal in a read-only folder. The load logs an error, and
// every flush fails until the file can be written.
//
// A flush that cannot write logs an error, returns false and keeps every change in memory, so the next
// flush tries again with all of them. Each failure is one error line; the reason (the path and SQLite's
// or the system's words) is told in full the first time and again only when it changes.
//
// The destructor flushes what is still pending: dropping the store never loses writes silently.
// An empty path makes a store that lives in memory only (tests, tools); its flushes always succeed.
//
// On disk: table prefs(key TEXT PRIMARY KEY, kind INTEGER, value), PRAGMA user_version 1.
//   kind 0  integer  value INTEGER, the int32
//   kind 1  float    value INTEGER, the float's 32 bits as an int32 (a REAL column would turn NaN
//                    into NULL; the bits keep NaN payloads, infinities and -0 exact)
//   kind 2  string   value TEXT, bound with its length, so newlines and NUL bytes survive
// Keys and values only ever reach SQL as bound parameters of prepared statements.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

// The value index of each kind in the store, and its number in the database's kind column.
enum class PreferenceKind : int { Int = 0, Float = 1, String = 2 };

class PreferenceStore {
 public:
  static constexpr int SchemaVersion = 1;
  // How long a read or a flush waits for another process (a second game instance) to release the file.
  static constexpr std::chrono::milliseconds DefaultBusyTimeout{2000};

  // Opens (or prepares to create) the database at `path`; an empty path keeps everything in memory.
  explicit PreferenceStore(std::filesystem::path path = {},
                           std::chrono::milliseconds busyTimeout = DefaultBusyTimeout);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // The stored value, or `defaultValue` when the key is missing or holds another kind.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  bool HasKey(std::string_view key) const;
  std::optional<PreferenceKind> KindOf(std::string_view key) const;

  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Commits every change since the last successful flush in one transaction. Returns false (and logs)
  // when the database cannot be written, or is still unread; the changes then stay pending.
  bool Flush();

  bool HasUnflushedChanges() const { return clearOnFlush_ || !dirty_.empty(); }
  std::size_t Count() const;
  const std::filesystem::path& Path() const { return path_; }

 private:
  class Database;

  using Value = std::variant<std::int32_t, float, std::string>;
  struct Entry {
    Value value;
    bool present = true;  // false: deleted since the last flush, the row still to be removed
    bool dirty = false;   // listed in dirty_
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };
  using EntryMap = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  struct OpenProblem;
  enum class Moment { Start, Flush };

  const Entry* Find(std::string_view key) const;
  Entry& Write(std::string_view key);
  // Reads the file into memory; false, with `reason`, when it is there but cannot be read.
  bool Load(Moment moment, std::string& reason);
  bool ReadFile(EntryMap& stored, std::unique_ptr<Database>& writer, OpenProblem& problem,
                std::string& cannotWrite);
  void Merge(EntryMap stored);
  void SetAside(const std::string& reason, bool readOnly);
  bool RetryRead();
  bool Connect();
  bool OpenForWrites(OpenProblem& problem);
  // Logs `first` when `cause` differs from the last failure's, else `again`: a flush retried at every
  // save against the same missing folder says why once, not each time.
  void LogProblem(std::string cause, const std::string& first, const std::string& again);
  bool WriteChanges();
  void FinishFlush();

  std::filesystem::path path_;
  int busyTimeoutMilliseconds_;
  std::unique_ptr<Database> db_;
  EntryMap entries_;
  // Nodes of entries_ changed since the last flush; map nodes keep their address across rehashing.
  std::vector<EntryMap::value_type*> dirty_;
  bool clearOnFlush_ = false;  // DeleteAll since the last flush: the flush empties the table first
  // The file was created after the last flush (the old one missing or set aside): write every entry.
  bool writeEverything_ = false;
  // The file is there but has not been read yet: nothing may be written to it.
  bool readPending_ = false;
  std::string loggedProblem_;  // the cause of the last failure logged in full; cleared by a flush
};

}  // namespace engine
