/*
 * Plays the part of a games service for one local player, with files in a data folder as its
 * store. UseLocalPlayer sets the folder; without one a row touches no file and calls no proxy.
 * Authenticate raises the signed-in flag that reading and writing those files depends on. Scores
 * and achievements share one JSON file, which is read whole, changed in memory and written back
 * whole, while the saved game is a text file of its own. Requests answer through proxies kept by
 * DesktopPlugin, called before the row returns.
 */
#include "engine/java/desktop/DesktopSocial.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/java/desktop/DesktopPlugin.h"
#include "engine/java/desktop/detail/DesktopSocialRows.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/log/Log.h"
#include "engine/reflect/Variant.h"
#include "engine/time/DateTime.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kDayMillis = 24LL * 60 * 60 * 1000;

// The state behind the rows, guarded by its mutex. shutdownHookAdded is true while a hook is
// pending, so repeated sign-ins during one engine run add a single hook.
struct LocalPlayer {
  std::mutex mutex;
  std::optional<fs::path> folder;
  bool signedIn = false;
  bool shutdownHookAdded = false;
};

LocalPlayer& Player() {
  static LocalPlayer player;
  return player;
}

// The folder while switched on; for the rows, which answer neutrally without one.
std::optional<fs::path> Folder() {
  std::lock_guard lock(Player().mutex);
  return Player().folder;
}

bool SignedIn() {
  std::lock_guard lock(Player().mutex);
  // Both parts are read under one lock, and the flag counts only while a folder is set.
  return Player().folder && Player().signedIn;
}

void SetSignedIn(bool signedIn) {
  LocalPlayer& player = Player();
  std::lock_guard lock(player.mutex);
  player.signedIn = signedIn;
  // Signing out needs no hook, and without a running engine there is no shutdown to attach one to.
  if (player.shutdownHookAdded || !signedIn || !Engine::CurrentOrNull()) return;
  // A sign-in lasts for the engine's run, as the plug-in's state lasts for its process.
  player.shutdownHookAdded = true;
  // Runs later, so it takes the lock itself. Lowering shutdownHookAdded lets a sign-in under the
  // next engine add a new hook; the folder is kept, so the local player stays switched on.
  Engine::AddShutdownHook([] {
    std::lock_guard lock(Player().mutex);
    Player().signedIn = false;
    Player().shutdownHookAdded = false;
  });
}

// With USER unset this is "local-Player". It keys the player's record on each board, so running
// under another USER value means playing as someone else.
std::string PlayerId() {
  return "local-" + DesktopSocial::PlayerName();
}

std::int64_t NowMillis() {
  // 10,000 ticks make a millisecond: 25,000,000 ticks past the epoch give 2,500.
  return (DateTime::UtcNow().Ticks() - DateTime::UnixEpochTicks) / 10'000;
}

std::string Text(const JavaValue& value) {
  return value.IsNull() ? std::string() : value.AsString();
}

// --- Files

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file inserts no characters and sets the fail bit on text, but str() still returns the
  // empty string, so only a file that does not open gives nullopt.
  text << in.rdbuf();
  return text.str();
}

// Written beside and renamed over, so a crash leaves the old file or the new one, never half of one.
bool WriteFile(const fs::path& path, const std::string& text) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  // Kept in the target's own folder, because a rename cannot be relied on across file systems.
  const fs::path temporary = path.string() + ".tmp";
  {
    // The block ends the stream's life, and so closes the file, before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Pushes the buffered bytes out now, so that a failed write shows in the stream state tested
    // next.
    out.flush();
    if (!out) {
      Log::Error("desktop play games: cannot write " + temporary.string());
      return false;
    }
  }
  fs::rename(temporary, path, error);
  if (error) {
    Log::Error("desktop play games: cannot replace " + path.string() + ": " + error.message());
    return false;
  }
  return true;
}

// The scores and achievements file: {"leaderboards":{board:{playerId:{displayName, score,
// timestampMillis}}}, "achievements":{id:{lastUpdatedTimestamp}}}. A file that does not read is moved
// aside (logged), so what it held is not overwritten.
VariantDict ReadRecords(const fs::path& folder) {
  const fs::path path = folder / DesktopSocial::kScoresFile;
  const std::optional<std::string> text = ReadFile(path);
  if (!text) return {};
  Variant value;
  JsonError error;
  // Valid JSON whose top level is not an object, such as [], is treated like text that does not
  // parse.
  if (JsonReader::TryParse(*text, value, error) && value.Is<VariantDict>()) return value.Get<VariantDict>();
  const fs::path aside = path.string() + ".unreadable";
  std::error_code renameError;
  fs::rename(path, aside, renameError);
  Log::Warning("desktop play games: " + path.string() + " does not read (" + error.ToString() +
               "); moved to " + aside.string() + " and starting afresh");
  return {};
}

bool WriteRecords(const fs::path& folder, const VariantDict& records) {
  return WriteFile(folder / DesktopSocial::kScoresFile, JsonWriter::Write(records));
}

// Finds or creates a section; a value of another type under that name is replaced by an empty
// dictionary. The reference points into records, so changes made through it are part of what
// WriteRecords saves. Since the call may insert, callers that only read need a mutable copy too.
VariantDict& Section(VariantDict& records, const std::string& name) {
  Variant& section = records[name];
  if (!section.Is<VariantDict>()) section = VariantDict();
  return section.Get<VariantDict>();
}

// A missing key or a value that does not convert reads as 0. A score record without a timestamp
// therefore drops out of the daily and weekly boards but stays on the all-time one.
std::int64_t Number(const VariantDict& record, const std::string& key) {
  auto it = record.find(key);
  if (it == record.end()) return 0;
  std::int64_t number = 0;
  return it->second.To(number) ? number : 0;
}

std::string String(const VariantDict& record, const std::string& key) {
  auto it = record.find(key);
  if (it == record.end() || !it->second.Is<std::string>()) return std::string();
  return it->second.Get<std::string>();
}

// --- Scores

struct Entry {
  std::string playerId;
  std::string displayName;
  std::int64_t score = 0;
  std::int64_t timestampMillis = 0;
};

// The board's entries within the period (0 daily, 1 weekly, else all time), best first, earlier first
// among equals.
std::vector<Entry> Board(const VariantDict& records, const std::string& board, std::int32_t timeSpan) {
  std::vector<Entry> entries;
  auto boards = records.find("leaderboards");
  if (boards == records.end() || !boards->second.Is<VariantDict>()) return entries;
  auto found = boards->second.Get<VariantDict>().find(board);
  if (found == boards->second.Get<VariantDict>().end() || !found->second.Is<VariantDict>()) return entries;
  const std::int64_t now = NowMillis();
  // The periods are windows reaching back from now, not calendar days: the last 24 hours for 0,
  // the last 7 times 24 hours for 1. The lowest 64-bit value lets every timestamp through.
  const std::int64_t since = timeSpan == 0   ? now - kDayMillis
                             : timeSpan == 1 ? now - 7 * kDayMillis
                                             : std::numeric_limits<std::int64_t>::min();
  for (const auto& [player, value] : found->second.Get<VariantDict>()) {
    if (!value.Is<VariantDict>()) continue;
    const VariantDict& record = value.Get<VariantDict>();
    Entry entry{player, String(record, "displayName"), Number(record, "score"),
                Number(record, "timestampMillis")};
    if (entry.timestampMillis >= since) entries.push_back(std::move(entry));
  }
  // Scores 50 at time 2, 80 at time 3 and 50 at time 1 come out as 80, 50 at time 1, 50 at time 2.
  // Entries equal in both keep the dictionary's order.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.score != b.score ? a.score > b.score : a.timestampMillis < b.timestampMillis;
  });
  return entries;
}

VariantDict ScoreRecord(const Entry& entry, std::size_t rank) {
  VariantDict record;
  record["score"] = entry.score;
  record["timestampMillis"] = entry.timestampMillis;
  record["displayScore"] = std::to_string(entry.score);
  record["playerId"] = entry.playerId;
  record["rank"] = static_cast<std::int64_t>(rank);
  return record;
}

// The answer to a load: the player's own record as one object (empty text when the player has none),
// or a page of records: the top rows, or the rows around the player ("centered", type 1).
std::string ScoresAnswer(const std::vector<Entry>& entries, std::int32_t type, std::int32_t rowCount) {
  const std::string me = PlayerId();
  const auto mine =
      std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.playerId == me; });
  // Equals entries.size() when the player has no entry, so it is used below only after mine has
  // been checked.
  const std::size_t myIndex = static_cast<std::size_t>(mine - entries.begin());
  if (type == 0)
    return mine == entries.end() ? std::string() : JsonWriter::Write(ScoreRecord(*mine, myIndex + 1));
  // A row count of zero or less asks for the whole board.
  const std::size_t rows = rowCount > 0 ? static_cast<std::size_t>(rowCount) : entries.size();
  std::size_t first = 0;
  // Puts the player mid-page: with 5 rows and the player at index 6, the page starts at index 4
  // and shows ranks 5 to 9. A player closer to the top than half a page gets the page from the
  // top, which also keeps the unsigned subtraction from wrapping. Near the end of the board the
  // page is shorter, not moved up.
  if (type == 1 && mine != entries.end() && myIndex >= rows / 2) first = myIndex - rows / 2;
  VariantList page;
  for (std::size_t i = first; i < entries.size() && page.size() < rows; ++i)
    page.emplace_back(ScoreRecord(entries[i], i + 1));
  return JsonWriter::Write(page);
}

// The file stores only the id and the timestamp; the other fields are constants, and the id
// doubles as the name.
VariantDict AchievementRecord(const std::string& id, std::int64_t timestamp) {
  VariantDict record;
  record["id"] = id;
  record["name"] = id;
  record["description"] = std::string();
  record["xpValue"] = std::int64_t{0};
  record["state"] = std::int64_t{0};  // unlocked
  record["type"] = std::int64_t{0};   // standard
  record["lastUpdatedTimestamp"] = timestamp;
  record["currentSteps"] = std::int64_t{0};
  record["totalSteps"] = std::int64_t{0};
  record["revealedImageUri"] = std::string();
  record["unlockedImageUri"] = std::string();
  return record;
}

}  // namespace

void DesktopSocial::UseLocalPlayer(fs::path dataFolder) {
  std::error_code error;
  fs::create_directories(dataFolder, error);
  if (error) Log::Warning("desktop play games: cannot make " + dataFolder.string() + ": " + error.message());
  Log::Info("desktop play games: local player " + PlayerName() + ", files in " + dataFolder.string());
  // Only the folder changes here, not the sign-in flag. WriteFile creates the folder again if it
  // is missing by the time something is saved.
  std::lock_guard lock(Player().mutex);
  Player().folder = std::move(dataFolder);
}

void DesktopSocial::StopLocalPlayer() {
  std::lock_guard lock(Player().mutex);
  // Switches the rows back to neutral answers; the files stay on disk for a later UseLocalPlayer
  // with the same folder.
  Player().folder.reset();
  Player().signedIn = false;
}

std::optional<fs::path> DesktopSocial::LocalPlayerFolder() {
  return Folder();
}

std::string DesktopSocial::PlayerName() {
  const char* user = std::getenv("USER");
  // A USER that is set but empty counts as unset.
  return user && *user ? std::string(user) : std::string("Player");
}

namespace detail {

void DesktopSocialRows::Authenticate(Args) {
  if (!Folder()) return;  // neutral: the sign-in never answers
  // Set before the callback, so a receiver that asks IsAuthenticated at once already gets true.
  SetSignedIn(true);
  Log::Info("desktop play games: signed in as " + DesktopSocial::PlayerName());
  DesktopPlugin::CallBack("ZnLocalUserGPGSAuthenticate", 0, {true});
}

JavaValue DesktopSocialRows::IsAuthenticated(Args) {
  return SignedIn();
}

JavaValue DesktopSocialRows::CurrentPlayerJson(Args) {
  // Signed out answers empty text, not an empty JSON object.
  if (!SignedIn()) return std::string();
  VariantDict player;
  player["id"] = PlayerId();
  player["name"] = DesktopSocial::PlayerName();
  player["displayName"] = DesktopSocial::PlayerName();
  player["title"] = std::string();
  player["iconImageUri"] = std::string();
  player["hiResImageUri"] = std::string();
  return JsonWriter::Write(player);
}

void DesktopSocialRows::SignOut(Args) {
  if (SignedIn()) Log::Info("desktop play games: signed out");
  SetSignedIn(false);
}

JavaValue DesktopSocialRows::HasPermission(Args) {
  return SignedIn();
}

void DesktopSocialRows::RequestPermission(Args) {
  if (!Folder()) return;
  // The permission follows the sign-in: granted at once when signed in, otherwise refused, but
  // answered either way.
  DesktopPlugin::CallBack("ZnSocialGPGSRequestPermission", 0, {SignedIn()});
}

void DesktopSocialRows::SubmitScore(Args args) {
  const std::optional<fs::path> folder = Folder();
  if (!folder) return;
  // The answer for the callback: true when the board holds this score or a better one, false when
  // signed out or when the file could not be written.
  bool kept = false;
  if (SignedIn()) {
    const std::string board = Text(args[1]);
    VariantDict records = ReadRecords(*folder);
    VariantDict& boardRecords = Section(Section(records, "leaderboards"), board);
    // Creates an empty value for a player new to this board, which the type test below takes as
    // having no record yet.
    Variant& mine = boardRecords[PlayerId()];
    const std::int64_t score = args[0].AsLong();
    // A board keeps each player's best score.
    if (!mine.Is<VariantDict>() || Number(mine.Get<VariantDict>(), "score") < score) {
      // Only a strictly higher score gets here. With 120 stored, 90 or another 120 changes
      // nothing, so the earlier time that wins ties in Board is kept; 150 replaces the whole
      // record, time included.
      VariantDict record;
      record["displayName"] = DesktopSocial::PlayerName();
      record["score"] = score;
      record["timestampMillis"] = NowMillis();
      mine = std::move(record);
      kept = WriteRecords(*folder, records);
    } else {
      kept = true;
    }
    Log::Info("desktop play games: score " + std::to_string(score) + " on \"" + board + "\"");
  }
  DesktopPlugin::CallBack("ZnSocialGPGSSubmitScore", 0, {kept});
}

void DesktopSocialRows::UnlockAchievement(Args args) {
  const std::optional<fs::path> folder = Folder();
  if (!folder) return;
  bool kept = false;
  if (SignedIn()) {
    const std::string id = Text(args[0]);
    VariantDict records = ReadRecords(*folder);
    VariantDict& achievements = Section(records, "achievements");
    // A repeated unlock reports success without writing, so the stored time stays that of the
    // first unlock.
    kept = true;
    if (!achievements.contains(id)) {
      VariantDict record;
      record["lastUpdatedTimestamp"] = NowMillis();
      achievements.insert_or_assign(id, std::move(record));
      kept = WriteRecords(*folder, records);
    }
    Log::Info("desktop play games: achievement \"" + id + "\" unlocked");
  }
  DesktopPlugin::CallBack("ZnSocialGPGSUnlockAchievement", 0, {kept});
}

void DesktopSocialRows::LoadAchievements(Args) {
  const std::optional<fs::path> folder = Folder();
  if (!folder) return;
  VariantList list;
  // Stays empty when signed out, and the callback then still gets an empty JSON array.
  if (SignedIn()) {
    VariantDict records = ReadRecords(*folder);
    for (const auto& [id, value] : Section(records, "achievements")) {
      const std::int64_t timestamp =
          value.Is<VariantDict>() ? Number(value.Get<VariantDict>(), "lastUpdatedTimestamp") : 0;
      list.emplace_back(AchievementRecord(id, timestamp));
    }
  }
  DesktopPlugin::CallBack("ZnSocialGPGSLoadAchievements", 0, {JsonWriter::Write(list)});
}

void DesktopSocialRows::LoadScores(Args args) {
  const std::optional<fs::path> folder = Folder();
  if (!folder) return;
  std::string answer;
  if (SignedIn()) {
    const VariantDict records = ReadRecords(*folder);
    // The arguments are board, answer type, period and row count. The period filter runs before
    // ranks are given, so rank 1 on a daily load is the best of the last day, not of all time.
    answer = ScoresAnswer(Board(records, Text(args[0]), args[2].AsInt()), args[1].AsInt(), args[3].AsInt());
  }
  DesktopPlugin::CallBack("ZnSocialGPGSLoadScores", 0, {answer});
}

void DesktopSocialRows::ShowAchievements(Args) {
  const std::optional<fs::path> folder = Folder();
  // Showing means logging here: no callback follows, and signed out nothing is logged.
  if (!folder || !SignedIn()) return;
  VariantDict records = ReadRecords(*folder);
  std::string lines = "desktop play games: achievements unlocked:";
  for (const auto& [id, value] : Section(records, "achievements"))
    lines += " " + id;
  Log::Info(lines);
}

void DesktopSocialRows::ShowLeaderboards(Args) {
  const std::optional<fs::path> folder = Folder();
  if (!folder || !SignedIn()) return;
  VariantDict records = ReadRecords(*folder);
  // Board takes the records as const and only reads them, so it can be called while this loop
  // walks a section of them. Its period 2 selects all time.
  for (const auto& [board, value] : Section(records, "leaderboards")) {
    std::string line = "desktop play games: leaderboard \"" + board + "\":";
    std::size_t rank = 0;
    for (const Entry& entry : Board(records, board, 2))
      line += " " + std::to_string(++rank) + ". " + entry.displayName + " " + std::to_string(entry.score);
    Log::Info(line);
  }
}

void DesktopSocialRows::SaveProgress(Args args) {
  const std::optional<fs::path> folder = Folder();
  if (!folder) return;
  // Signed out, the second operand is skipped: nothing is written and the answer is false. A null
  // progress is saved as an empty file.
  const bool saved = SignedIn() && WriteFile(*folder / DesktopSocial::kSavedGameFile, Text(args[0]));
  DesktopPlugin::AnswerSavedGameSave(saved);
}

void DesktopSocialRows::LoadProgress(Args) {
  const std::optional<fs::path> folder = Folder();
  if (!folder) return;
  std::optional<std::string> progress;
  // Being signed out leaves progress unset as well, so the answer is the same empty text as for a
  // missing or empty saved game.
  if (SignedIn()) progress = ReadFile(*folder / DesktopSocial::kSavedGameFile);
  // No saved game yet reads as an empty one.
  DesktopPlugin::AnswerSavedGameLoad(progress.value_or(std::string()));
}

void DesktopSocialRows::DeleteProgress(Args) {
  const std::optional<fs::path> folder = Folder();
  if (!folder || !SignedIn()) return;
  std::error_code error;
  // The overload with an error code does not throw on a file system error, and a file that is
  // already gone does not count as one.
  fs::remove(*folder / DesktopSocial::kSavedGameFile, error);
  Log::Info("desktop play games: saved game deleted");
}

}  // namespace detail
}  // namespace engine
