#include "engine/prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

const char* const kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL);"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// Failures that say the file itself is the problem. Moving such a file aside loses nothing (it is kept
// under its new name), so an unreadable file counts too. A file that cannot be opened at all (no folder,
// no permission, a folder in its place), a busy one and a read-only one say nothing of their content and
// are left alone.
bool IsDamage(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
    case SQLITE_FORMAT:
      return true;
    default:
      return false;
  }
}

// A read of an opened file that failed because SQLite could not make its journal files beside it: a WAL
// database needs them even to be read, and a read-only folder cannot hold them.
bool NeedsJournalFiles(int code) {
  return (code & 0xff) == SQLITE_READONLY || (code & 0xff) == SQLITE_CANTOPEN;
}

std::string Enclosed(char mark, std::string_view text, std::string_view tail = {}) {
  // Appended piece by piece: GCC 12 at -O3 warns falsely about "'" + std::string.
  std::string result;
  result.reserve(text.size() + tail.size() + 2);
  result += mark;
  result += text;
  result += tail;
  result += mark;
  return result;
}

std::string Quoted(const fs::path& path) {
  return Enclosed('\'', path.string());
}

// Keys may be kilobytes of anything; a log line shows their start, cut on a character boundary.
std::string KeyForLog(std::string_view key) {
  constexpr std::size_t kShown = 64;
  if (key.size() <= kShown) return Enclosed('"', key);
  std::size_t end = kShown;
  while (end > 0 && (static_cast<unsigned char>(key[end]) & 0xC0) == 0x80)
    --end;
  return Enclosed('"', key.substr(0, end), "...");
}

bool FileExists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += std::string(suffix);
  return result;
}

enum class FileState { Missing, Present, Unknown };

// Unknown (with `reason`) when the file's folder cannot be searched: a file may be there all the same.
FileState StateOf(const fs::path& path, std::string& reason) {
  std::error_code code;
  fs::file_status status = fs::status(path, code);
  if (status.type() == fs::file_type::not_found) return FileState::Missing;
  if (!code) return FileState::Present;
  reason = code.message();
  return FileState::Unknown;
}

// Whether a journal beside the file may hold commits the file itself does not have yet.
bool HasJournalContent(const fs::path& path) {
  for (std::string_view journal : {"-wal", "-journal"}) {
    std::error_code code;
    std::uintmax_t size = fs::file_size(WithSuffix(path, journal), code);
    if (code ? code != std::errc::no_such_file_or_directory : size > 0) return true;
  }
  return false;
}

// The "file:" URI of `path` with `query`; every byte that could mean something in a URI is escaped.
std::string FileUri(const fs::path& path, std::string_view query) {
  constexpr std::string_view kPlain = "/._-~";
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (char c : path.string()) {
    auto byte = static_cast<unsigned char>(c);
    bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                 (byte >= '0' && byte <= '9') || kPlain.find(c) != std::string_view::npos;
    if (plain) {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xF];
    }
  }
  uri += '?';
  uri += query;
  return uri;
}

// The line of a flush that fails again for a reason already logged.
std::string FailedAgain(const fs::path& path) {
  return "Preference store: flush of " + Quoted(path) +
         " failed again, for the same reason; changes stay in memory";
}

// Renames a damaged database (and the journal files that belong to it, which a new database at the same
// path would otherwise replay) to the first free "<path>.corrupt-<n>". Returns the new path, or an
// empty one with `error` set.
fs::path MoveAside(const fs::path& path, std::string& error) {
  std::error_code code;
  if (!fs::is_regular_file(path, code)) {
    error = "it is not a regular file";
    return {};
  }
  constexpr int kMaximumAttempts = 1000;
  for (int n = 1; n <= kMaximumAttempts; ++n) {
    fs::path target = WithSuffix(path, ".corrupt-" + std::to_string(n));
    if (FileExists(target) || FileExists(WithSuffix(target, "-wal"))) continue;
    fs::rename(path, target, code);
    if (code) {
      error = code.message();
      return {};
    }
    for (std::string_view journal : {"-wal", "-journal"}) {
      if (FileExists(WithSuffix(path, journal)))
        fs::rename(WithSuffix(path, journal), WithSuffix(target, journal), code);
    }
    fs::remove(WithSuffix(path, "-shm"), code);  // an index of the WAL only; rebuilt on open
    return target;
  }
  error = "no free name";
  return {};
}

}  // namespace

// Why a file could not be opened, read or readied for writes.
struct PreferenceStore::OpenProblem {
  int code = SQLITE_OK;
  bool damaged = false;  // the file's content is the problem: it may be set aside
  std::string reason;

  static OpenProblem ReadOnly() { return {SQLITE_READONLY, false, sqlite3_errstr(SQLITE_READONLY)}; }
};

// One open connection and the statements a flush runs.
class PreferenceStore::Database {
 public:
  // Read: the file as it is, never created, and read-only when the file is. Write: created when missing,
  // refused when SQLite could open the file for reading only. Snapshot: immutable and read-only, so
  // SQLite makes no journal files and takes no locks.
  enum class Access { Read, Write, Snapshot };

  ~Database() {
    for (sqlite3_stmt* statement : {begin_, commit_, rollback_, upsert_, remove_, clear_})
      sqlite3_finalize(statement);
    sqlite3_close(handle_);
  }

  // Opens `path` without reading or writing anything yet. Returns null with `problem` set when it cannot.
  static std::unique_ptr<Database> Open(const fs::path& path, Access access, int busyTimeoutMilliseconds,
                                        OpenProblem& problem) {
    auto db = std::unique_ptr<Database>(new Database());
    int code = SQLITE_OK;
    if (access == Access::Snapshot)
      code = sqlite3_open_v2(FileUri(path, "immutable=1").c_str(), &db->handle_,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    else
      code = sqlite3_open_v2(path.c_str(), &db->handle_,
                             SQLITE_OPEN_READWRITE | (access == Access::Write ? SQLITE_OPEN_CREATE : 0),
                             nullptr);
    if (code != SQLITE_OK) {
      db->Fail(code, problem);
      return nullptr;
    }
    if (access == Access::Write && db->ReadOnly()) {
      problem = OpenProblem::ReadOnly();
      return nullptr;
    }
    sqlite3_busy_timeout(db->handle_, busyTimeoutMilliseconds);
    return db;
  }

  // Whether SQLite could open the file for reading only: the file itself is read-only.
  bool ReadOnly() const { return sqlite3_db_readonly(handle_, "main") == 1; }
  bool Created() const { return created_; }
  const std::string& LastError() const { return lastError_; }

  // Checks, reading only, that this is a sound database of this schema or an empty one, and prepares the
  // statements of a non-empty one (which also checks its table).
  bool Verify(OpenProblem& problem) {
    std::string verdict;
    if (!QueryText("PRAGMA quick_check(1)", verdict)) return Fail(lastCode_, problem);
    if (verdict != "ok") return Damaged("integrity check failed: " + verdict, problem);

    std::string version;
    std::string objects;
    if (!QueryText("PRAGMA user_version", version) ||
        !QueryText("SELECT count(*) FROM sqlite_master", objects))
      return Fail(lastCode_, problem);

    empty_ = version == "0" && objects == "0";
    if (empty_) return true;
    if (version != std::to_string(SchemaVersion))
      return Damaged("schema version " + version + ", expected " + std::to_string(SchemaVersion), problem);
    return PrepareStatements(problem);
  }

  // Loads every row of a verified database; a row of unknown kind or a value of the wrong type is skipped
  // with a warning.
  bool ReadAll(const fs::path& path, EntryMap& entries, OpenProblem& problem) {
    if (empty_) return true;
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(handle_, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
    if (code != SQLITE_OK) return Fail(code, problem);
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
      if (sqlite3_column_type(select, 0) != SQLITE_TEXT) {
        Log::Warning("Preference store: skipped a row without a text key in " + Quoted(path));
        continue;
      }
      std::string key = ColumnText(select, 0);
      std::optional<Value> value = ReadValue(select);
      if (!value) {
        Log::Warning("Preference store: skipped key " + KeyForLog(key) + " in " + Quoted(path) +
                     ": unknown kind or a value of the wrong type");
        continue;
      }
      entries.insert_or_assign(std::move(key), Entry{std::move(*value)});
    }
    if (code != SQLITE_DONE) Fail(code, problem);
    sqlite3_finalize(select);
    return code == SQLITE_DONE;
  }

  // Readies a verified connection for flushes: WAL journal, synchronous FULL, the schema in an empty file.
  // Only a file known to be ours is changed: a damaged one is set aside exactly as it was found.
  bool PrepareWrites(const fs::path& path, OpenProblem& problem) {
    if (ReadOnly()) {
      problem = OpenProblem::ReadOnly();
      return false;
    }
    std::string mode;
    if (!QueryText("PRAGMA journal_mode=WAL", mode)) return Fail(lastCode_, problem);
    if (mode != "wal")
      Log::Warning("Preference store: " + Quoted(path) + " runs in journal mode '" + mode + "', not WAL");
    if (!Exec("PRAGMA synchronous=FULL")) return Fail(lastCode_, problem);
    if (!empty_) return true;
    if (!Exec(kCreateSchema)) return Fail(lastCode_, problem);
    created_ = true;
    empty_ = false;
    return PrepareStatements(problem);
  }

  bool Begin() { return Run(begin_); }
  bool Commit() { return Run(commit_); }
  bool Clear() { return Run(clear_); }

  void Rollback() {
    if (!sqlite3_get_autocommit(handle_)) Run(rollback_);
  }

  bool Upsert(const std::string& key, const Value& value) {
    if (!BindText(upsert_, 1, key)) return false;
    if (!Ok(sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index())))) return false;
    bool bound = false;
    if (const auto* integer = std::get_if<std::int32_t>(&value))
      bound = Ok(sqlite3_bind_int(upsert_, 3, *integer));
    else if (const auto* real = std::get_if<float>(&value))
      bound = Ok(sqlite3_bind_int(upsert_, 3, std::bit_cast<std::int32_t>(*real)));
    else
      bound = BindText(upsert_, 3, std::get<std::string>(value));
    return bound && Run(upsert_);
  }

  bool Remove(const std::string& key) { return BindText(remove_, 1, key) && Run(remove_); }

 private:
  Database() = default;

  bool PrepareStatements(OpenProblem& problem) {
    struct Wanted {
      sqlite3_stmt** statement;
      const char* sql;
    };
    const Wanted wanted[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_,
         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&remove_, "DELETE FROM prefs WHERE key = ?1"},
        {&clear_, "DELETE FROM prefs"},
    };
    for (const Wanted& w : wanted) {
      int code = sqlite3_prepare_v2(handle_, w.sql, -1, w.statement, nullptr);
      // A plain error here is a table without the columns or the key this store needs.
      if (code == SQLITE_ERROR)
        return Damaged(std::string("wrong schema: ") + sqlite3_errmsg(handle_), problem);
      if (code != SQLITE_OK) return Fail(code, problem);
    }
    return true;
  }

  static std::optional<Value> ReadValue(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
    sqlite3_int64 kind = sqlite3_column_int64(row, 1);
    int type = sqlite3_column_type(row, 2);
    if (kind == static_cast<int>(PreferenceKind::String)) {
      if (type != SQLITE_TEXT) return std::nullopt;
      return Value(std::in_place_index<2>, ColumnText(row, 2));
    }
    if (type != SQLITE_INTEGER) return std::nullopt;
    sqlite3_int64 number = sqlite3_column_int64(row, 2);
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    auto int32 = static_cast<std::int32_t>(number);
    if (kind == static_cast<int>(PreferenceKind::Int)) return Value(std::in_place_index<0>, int32);
    if (kind == static_cast<int>(PreferenceKind::Float))
      return Value(std::in_place_index<1>, std::bit_cast<float>(int32));
    return std::nullopt;
  }

  static std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    int size = sqlite3_column_bytes(row, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
  }

  // Runs constant SQL (pragmas, the schema); never anything built from a key or a value.
  bool Exec(const char* sql) {
    int code = sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK || Remember(code) == SQLITE_OK;
  }

  // The first column of the first row of constant SQL, as text.
  bool QueryText(const char* sql, std::string& result) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(handle_, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
      code = sqlite3_step(statement);
      if (code == SQLITE_ROW) {
        result = ColumnText(statement, 0);
        code = SQLITE_OK;
      } else if (code == SQLITE_DONE) {
        result.clear();
        code = SQLITE_OK;
      }
    }
    if (code != SQLITE_OK) Remember(code);
    sqlite3_finalize(statement);
    return code == SQLITE_OK;
  }

  // Steps a statement to its end and resets it; bindings stay until replaced.
  bool Run(sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    if (code != SQLITE_DONE) Remember(code);
    sqlite3_reset(statement);
    return code == SQLITE_DONE;
  }

  bool BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // A stale binding must never be written in place of a failed one, so every bind is checked.
    return Ok(sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  bool Ok(int code) { return code == SQLITE_OK || Remember(code) == SQLITE_OK; }

  int Remember(int code) {
    lastCode_ = code;
    lastError_ = handle_ ? sqlite3_errmsg(handle_) : sqlite3_errstr(code);
    // SQLite's words for these stand for many causes (no folder, no permission, ...); the system's say which.
    const int system = handle_ ? sqlite3_system_errno(handle_) : 0;
    if (system != 0 && ((code & 0xff) == SQLITE_CANTOPEN || (code & 0xff) == SQLITE_IOERR))
      lastError_ += " (" + std::generic_category().message(system) + ")";
    return code;
  }

  bool Fail(int code, OpenProblem& problem) {
    Remember(code);
    problem = {code, IsDamage(code), lastError_};
    return false;
  }

  static bool Damaged(std::string reason, OpenProblem& problem) {
    problem = {SQLITE_CORRUPT, true, std::move(reason)};
    return false;
  }

  sqlite3* handle_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  bool empty_ = false;  // no schema yet: nothing to read, and PrepareWrites creates it
  bool created_ = false;
  int lastCode_ = SQLITE_OK;
  std::string lastError_;
};

PreferenceStore::PreferenceStore(fs::path path, std::chrono::milliseconds busyTimeout)
    : path_(std::move(path)),
      busyTimeoutMilliseconds_(static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(
          busyTimeout.count(), 0, std::numeric_limits<int>::max()))) {
  if (path_.empty()) return;
  std::string reason;
  if (Load(Moment::Start, reason)) return;
  LogProblem("read: " + reason,
             "Preference store: cannot read " + Quoted(path_) + ": " + reason +
                 "; starting with defaults. Nothing is written to it until it has been read: each flush "
                 "tries the read again first",
             {});
}

PreferenceStore::~PreferenceStore() {
  if (HasUnflushedChanges()) Flush();
}

bool PreferenceStore::Load(Moment moment, std::string& reason) {
  switch (StateOf(path_, reason)) {
    case FileState::Missing:
      readPending_ = false;
      return true;
    case FileState::Unknown:
      readPending_ = true;
      return false;
    case FileState::Present:
      break;
  }
  EntryMap stored;
  std::unique_ptr<Database> writer;
  OpenProblem problem;
  std::string cannotWrite;
  if (!ReadFile(stored, writer, problem, cannotWrite) && !problem.damaged) {
    reason = problem.reason;
    readPending_ = true;
    return false;
  }
  readPending_ = false;
  if (problem.damaged) {
    // At a flush, connecting for it sets the file aside and writes a new one.
    if (moment == Moment::Start) SetAside(problem.reason, !cannotWrite.empty());
    return true;
  }
  const std::size_t count = stored.size();
  Merge(std::move(stored));
  if (moment == Moment::Flush)
    Log::Info("Preference store: read " + Quoted(path_) + " after all; stored keys back: " +
              std::to_string(count) + ", under what was set or deleted since start-up");
  OpenProblem writeProblem;
  if (writer && writer->PrepareWrites(path_, writeProblem)) {
    db_ = std::move(writer);
    writeEverything_ = writeEverything_ || db_->Created();
    return true;
  }
  if (cannotWrite.empty()) cannotWrite = writeProblem.reason;
  // At a flush, the flush's own attempt to connect says it.
  if (moment == Moment::Start)
    LogProblem("write: " + cannotWrite,
               "Preference store: read " + Quoted(path_) + " but cannot write it: " + cannotWrite +
                   "; flushes fail and keep their changes in memory until it can be written",
               {});
  return true;
}

bool PreferenceStore::ReadFile(EntryMap& stored, std::unique_ptr<Database>& writer, OpenProblem& problem,
                               std::string& cannotWrite) {
  using Access = Database::Access;
  std::unique_ptr<Database> db = Database::Open(path_, Access::Read, busyTimeoutMilliseconds_, problem);
  if (!db) return false;
  if (!db->ReadOnly()) {
    if (db->Verify(problem) && db->ReadAll(path_, stored, problem)) {
      writer = std::move(db);
      return true;
    }
    if (problem.damaged || !NeedsJournalFiles(problem.code)) return false;
    stored.clear();
  }
  // The file or its folder cannot be written. Read through SQLite as usual, a read-only file would get
  // read-only journal files beside it, which block writes once it is writable again; in a read-only
  // folder SQLite cannot read a WAL file at all. With no journal content, the file alone holds every
  // commit and nobody with our rights can change it, so an immutable snapshot reads it exactly.
  cannotWrite = db->ReadOnly() ? OpenProblem::ReadOnly().reason : problem.reason;
  if (HasJournalContent(path_))
    return db->ReadOnly() && db->Verify(problem) && db->ReadAll(path_, stored, problem);
  db = Database::Open(path_, Access::Snapshot, busyTimeoutMilliseconds_, problem);
  return db && db->Verify(problem) && db->ReadAll(path_, stored, problem);
}

// What was set or deleted since start-up is newer than the file and wins, DeleteAll covering the stored
// keys too; every other stored key comes back.
void PreferenceStore::Merge(EntryMap stored) {
  if (clearOnFlush_) return;
  if (entries_.empty()) {
    entries_.swap(stored);
    return;
  }
  while (!stored.empty())
    entries_.insert(stored.extract(stored.begin()));  // keeps the entry already there
}

void PreferenceStore::SetAside(const std::string& reason, bool readOnly) {
  const std::string what =
      "Preference store: " + Quoted(path_) + " is not a readable preference database (" + reason + ")";
  if (readOnly) {
    Log::Error(what + "; it cannot be written, so it is left in place; starting empty");
    return;
  }
  std::string error;
  fs::path aside = MoveAside(path_, error);
  if (aside.empty())
    Log::Error(what + " and could not be moved aside (" + error + "); starting empty");
  else
    Log::Error(what + "; moved it to " + Quoted(aside) + " and starting empty");
}

bool PreferenceStore::RetryRead() {
  std::string reason;
  if (Load(Moment::Flush, reason)) return true;
  LogProblem(
      "read: " + reason,
      "Preference store: cannot read " + Quoted(path_) + ": " + reason +
          "; not flushing, so that its stored values are not written over; changes stay in memory",
      "Preference store: still cannot read " + Quoted(path_) + "; not flushing, changes stay in memory");
  return false;
}

bool PreferenceStore::Connect() {
  OpenProblem problem;
  if (OpenForWrites(problem)) return true;
  const std::string again = FailedAgain(path_);
  if (!problem.damaged) {
    LogProblem("write: " + problem.reason,
               "Preference store: cannot write " + Quoted(path_) + ": " + problem.reason +
                   "; changes stay in memory, and the next flush tries again",
               again);
    return false;
  }
  const std::string what = "Preference store: " + Quoted(path_) + " is not a readable preference database (" +
                           problem.reason + ")";
  std::string error;
  fs::path aside = MoveAside(path_, error);
  if (aside.empty()) {
    LogProblem("set aside: " + problem.reason + ": " + error,
               what + " and could not be moved aside (" + error + "); changes stay in memory", again);
    return false;
  }
  Log::Error(what + "; moved it to " + Quoted(aside) + " and writing a new one");
  if (OpenForWrites(problem)) return true;
  LogProblem(
      "write: " + problem.reason,
      "Preference store: cannot create " + Quoted(path_) + ": " + problem.reason + "; changes stay in memory",
      again);
  return false;
}

bool PreferenceStore::OpenForWrites(OpenProblem& problem) {
  db_ = Database::Open(path_, Database::Access::Write, busyTimeoutMilliseconds_, problem);
  if (db_ && db_->Verify(problem) && db_->PrepareWrites(path_, problem)) {
    writeEverything_ = writeEverything_ || db_->Created();
    return true;
  }
  db_.reset();
  return false;
}

void PreferenceStore::LogProblem(std::string cause, const std::string& first, const std::string& again) {
  if (cause == loggedProblem_) {
    Log::Error(again);
    return;
  }
  loggedProblem_ = std::move(cause);
  Log::Error(first);
}

const PreferenceStore::Entry* PreferenceStore::Find(std::string_view key) const {
  auto it = entries_.find(key);
  if (it == entries_.end() || !it->second.present) return nullptr;
  return &it->second;
}

PreferenceStore::Entry& PreferenceStore::Write(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
  Entry& entry = it->second;
  entry.present = true;
  if (!entry.dirty) {
    entry.dirty = true;
    dirty_.push_back(&*it);
  }
  return entry;
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  Write(key).value.emplace<0>(value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  Write(key).value.emplace<1>(value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Value& slot = Write(key).value;
  if (auto* text = std::get_if<std::string>(&slot))
    text->assign(value);  // keeps the buffer of a key rewritten every frame
  else
    slot.emplace<2>(value);
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const Entry* entry = Find(key);
  const auto* value = entry ? std::get_if<std::int32_t>(&entry->value) : nullptr;
  return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const Entry* entry = Find(key);
  const auto* value = entry ? std::get_if<float>(&entry->value) : nullptr;
  return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Entry* entry = Find(key);
  const auto* value = entry ? std::get_if<std::string>(&entry->value) : nullptr;
  return value ? *value : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return Find(key) != nullptr;
}

std::optional<PreferenceKind> PreferenceStore::KindOf(std::string_view key) const {
  const Entry* entry = Find(key);
  if (!entry) return std::nullopt;
  return static_cast<PreferenceKind>(entry->value.index());
}

std::size_t PreferenceStore::Count() const {
  std::size_t count = 0;
  for (const auto& [key, entry] : entries_)
    count += entry.present ? 1 : 0;
  return count;
}

void PreferenceStore::DeleteKey(std::string_view key) {
  // Memory mirrors the file once read, so a key missing here has no row to remove. Before the read, the
  // deletion is kept, to win over the stored row.
  if (!Find(key) && !readPending_) return;
  Entry& entry = Write(key);
  entry.present = false;
  entry.value.emplace<0>(0);  // frees a long string now rather than at the flush
}

void PreferenceStore::DeleteAll() {
  entries_.clear();
  dirty_.clear();
  clearOnFlush_ = true;
}

bool PreferenceStore::Flush() {
  if (path_.empty()) {
    FinishFlush();
    return true;
  }
  if (readPending_ && !RetryRead()) return false;
  if (!HasUnflushedChanges()) return true;
  // A file removed behind our back: an open connection would write to the unlinked file.
  if (db_ && !FileExists(path_)) db_.reset();
  if (!db_ && !Connect()) return false;
  if (!WriteChanges()) {
    LogProblem("write: " + db_->LastError(),
               "Preference store: could not write " + Quoted(path_) + ": " + db_->LastError() +
                   "; changes stay in memory",
               FailedAgain(path_));
    db_.reset();  // the next flush reconnects, and checks the file again
    return false;
  }
  FinishFlush();
  loggedProblem_.clear();
  return true;
}

bool PreferenceStore::WriteChanges() {
  Database& db = *db_;
  if (!db.Begin()) return false;
  bool ok = !clearOnFlush_ || db.Clear();
  if (writeEverything_) {
    // A new file (the old one was missing or set aside) gets everything, not only the latest changes.
    for (auto it = entries_.begin(); ok && it != entries_.end(); ++it)
      ok = !it->second.present || db.Upsert(it->first, it->second.value);
  } else {
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
      const auto& [key, entry] = **it;
      ok = entry.present ? db.Upsert(key, entry.value) : db.Remove(key);
    }
  }
  ok = ok && db.Commit();
  if (!ok) db.Rollback();
  return ok;
}

void PreferenceStore::FinishFlush() {
  for (EntryMap::value_type* node : dirty_) {
    if (node->second.present)
      node->second.dirty = false;
    else
      entries_.erase(entries_.find(node->first));
  }
  dirty_.clear();
  clearOnFlush_ = false;
  writeEverything_ = false;
}

}  // namespace engine
