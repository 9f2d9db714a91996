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
// under its new name), so an unreadable file counts too. A busy or read-only database is left alone.
bool IsDamage(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_FORMAT:
      return true;
    default:
      return false;
  }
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

struct OpenProblem {
  bool damaged = false;
  std::string reason;
};

}  // namespace

// One open connection and the statements a flush runs.
class PreferenceStore::Database {
 public:
  ~Database() {
    for (sqlite3_stmt* statement : {begin_, commit_, rollback_, upsert_, remove_, clear_})
      sqlite3_finalize(statement);
    sqlite3_close(handle_);
  }

  // Opens `path`, checks it is a sound database of this schema (creating the schema in an empty one)
  // and prepares the statements. Returns null with `problem` set when it cannot.
  static std::unique_ptr<Database> Open(const fs::path& path, bool create, int busyTimeoutMilliseconds,
                                        OpenProblem& problem) {
    auto db = std::unique_ptr<Database>(new Database());
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    int code = sqlite3_open_v2(path.c_str(), &db->handle_, flags, nullptr);
    if (code != SQLITE_OK) {
      db->Fail(code, problem);
      return nullptr;
    }
    sqlite3_busy_timeout(db->handle_, busyTimeoutMilliseconds);
    if (!db->Check(path, problem)) return nullptr;
    return db;
  }

  bool Created() const { return created_; }
  const std::string& LastError() const { return lastError_; }

  // Loads every row; a row of unknown kind or a value of the wrong type is skipped with a warning.
  // Returns the final step's result code.
  int ReadAll(const fs::path& path, EntryMap& entries) {
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(handle_, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
    if (code != SQLITE_OK) return Remember(code);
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
    if (code != SQLITE_DONE) Remember(code);
    sqlite3_finalize(select);
    return code;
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

  bool Check(const fs::path& path, OpenProblem& problem) {
    std::string verdict;
    if (!QueryText("PRAGMA quick_check(1)", verdict)) return Fail(lastCode_, problem);
    if (verdict != "ok") return Damaged("integrity check failed: " + verdict, problem);

    std::string version;
    std::string objects;
    if (!QueryText("PRAGMA user_version", version) ||
        !QueryText("SELECT count(*) FROM sqlite_master", objects))
      return Fail(lastCode_, problem);

    const bool empty = version == "0" && objects == "0";
    if (!empty && version != std::to_string(SchemaVersion))
      return Damaged("schema version " + version + ", expected " + std::to_string(SchemaVersion), problem);
    if (!empty && !PrepareStatements(problem)) return false;

    // Only a file known to be ours is changed: a damaged one is set aside exactly as it was found.
    std::string mode;
    if (!QueryText("PRAGMA journal_mode=WAL", mode)) return Fail(lastCode_, problem);
    if (mode != "wal")
      Log::Warning("Preference store: " + Quoted(path) + " runs in journal mode '" + mode + "', not WAL");
    if (!Exec("PRAGMA synchronous=FULL")) return Fail(lastCode_, problem);
    if (empty) {
      if (!Exec(kCreateSchema)) return Fail(lastCode_, problem);
      created_ = true;
      return PrepareStatements(problem);
    }
    return true;
  }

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
    return code;
  }

  bool Fail(int code, OpenProblem& problem) {
    Remember(code);
    problem.damaged = IsDamage(code);
    problem.reason = lastError_;
    return false;
  }

  static bool Damaged(std::string reason, OpenProblem& problem) {
    problem.damaged = true;
    problem.reason = std::move(reason);
    return false;
  }

  sqlite3* handle_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  bool created_ = false;
  int lastCode_ = SQLITE_OK;
  std::string lastError_;
};

PreferenceStore::PreferenceStore(fs::path path, std::chrono::milliseconds busyTimeout)
    : path_(std::move(path)),
      busyTimeoutMilliseconds_(static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(
          busyTimeout.count(), 0, std::numeric_limits<int>::max()))) {
  if (path_.empty() || !FileExists(path_)) return;  // the first flush creates the file
  Load();
}

PreferenceStore::~PreferenceStore() {
  if (HasUnflushedChanges()) Flush();
}

void PreferenceStore::Load() {
  if (!Connect(false)) return;
  int code = db_->ReadAll(path_, entries_);
  if (code == SQLITE_DONE) return;
  std::string reason = db_->LastError();
  entries_.clear();
  db_.reset();
  if (!IsDamage(code)) {
    Log::Error("Preference store: could not read " + Quoted(path_) + ": " + reason +
               "; starting empty, changes stay in memory");
    return;
  }
  std::string error;
  fs::path aside = MoveAside(path_, error);
  if (aside.empty())
    Log::Error("Preference store: " + Quoted(path_) + " is not a readable preference database (" + reason +
               ") and could not be moved aside (" + error + "); starting empty");
  else
    Log::Error("Preference store: " + Quoted(path_) + " is not a readable preference database (" + reason +
               "); moved it to " + Quoted(aside) + " and starting empty");
}

bool PreferenceStore::Connect(bool create) {
  OpenProblem problem;
  db_ = Database::Open(path_, create, busyTimeoutMilliseconds_, problem);
  if (db_) return true;
  if (!problem.damaged) {
    Log::Error("Preference store: cannot open " + Quoted(path_) + ": " + problem.reason +
               "; changes stay in memory");
    return false;
  }
  std::string error;
  fs::path aside = MoveAside(path_, error);
  if (aside.empty()) {
    Log::Error("Preference store: " + Quoted(path_) + " is not a readable preference database (" +
               problem.reason + ") and could not be moved aside (" + error + "); changes stay in memory");
    return false;
  }
  Log::Error("Preference store: " + Quoted(path_) + " is not a readable preference database (" +
             problem.reason + "); moved it to " + Quoted(aside) +
             (create ? " and writing a new one" : " and starting empty"));
  if (!create) return false;
  db_ = Database::Open(path_, true, busyTimeoutMilliseconds_, problem);
  if (db_) return true;
  Log::Error("Preference store: cannot create " + Quoted(path_) + ": " + problem.reason +
             "; changes stay in memory");
  return false;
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
  // Memory mirrors the file, so a key missing here has no row to remove.
  if (!Find(key)) return;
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
  if (!HasUnflushedChanges()) return true;
  if (path_.empty()) {
    FinishFlush();
    return true;
  }
  // A file removed behind our back: an open connection would write to the unlinked file.
  if (db_ && !FileExists(path_)) db_.reset();
  if (!db_) {
    if (!Connect(true)) return false;
    if (db_->Created()) writeEverything_ = true;
  }
  if (!WriteChanges()) {
    Log::Error("Preference store: could not write " + Quoted(path_) + ": " + db_->LastError() +
               "; changes stay in memory");
    db_.reset();  // the next flush reconnects, and checks the file again
    return false;
  }
  FinishFlush();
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
