#pragma once
// The engine's social platform: the local user, leaderboards and scores, achievements and their
// descriptions, and the platform's own screens. A game talks to Social::Active(); a platform service
// (a play-games client) implements ISocialPlatform and makes itself the active one for the running
// engine. Until then the default platform answers as a platform where nobody is signed in: callbacks
// get false or nothing loaded, never an error.
//
//   Social::Active().localUser().Authenticate([](bool ok) { ... });
//   Social::Active().ReportScore(1200, "best_time", [](bool ok) { ... });

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/event/Delegate.h"
#include "engine/time/DateTime.h"

namespace engine {

// Which period of scores a leaderboard shows.
enum class TimeScope : std::int32_t { Today = 0, Week = 1, AllTime = 2 };
// Whose scores a leaderboard shows.
enum class UserScope : std::int32_t { Global = 0, FriendsOnly = 1 };
enum class UserState : std::int32_t {
  Online = 0,
  OnlineAndAway = 1,
  OnlineAndBusy = 2,
  Offline = 3,
  Playing = 4
};

// A page of ranks: `count` entries from rank `from` (1-based).
struct Range {
  std::int32_t from = 1;
  std::int32_t count = 0;
  bool operator==(const Range&) const = default;
};

class IUserProfile {
 public:
  virtual ~IUserProfile() = default;
  virtual const std::string& userName() const = 0;
  virtual const std::string& id() const = 0;
  virtual bool isFriend() const = 0;
  virtual UserState state() const = 0;
  // The player's picture; empty while the engine has no picture to give.
  virtual Ref<Object> image() const = 0;
};

class ILocalUser : public virtual IUserProfile {
 public:
  // Signs the player in; `callback` (may be empty) gets whether it worked.
  virtual void Authenticate(Delegate<void(bool)> callback) = 0;
  // The same with the platform's reason for a failure.
  virtual void Authenticate(Delegate<void(bool, const std::string&)> callback) = 0;
  virtual void LoadFriends(Delegate<void(bool)> callback) = 0;
  virtual std::vector<std::shared_ptr<IUserProfile>> friends() const = 0;
  virtual bool authenticated() const = 0;
  virtual bool underage() const = 0;
};

class IScore {
 public:
  virtual ~IScore() = default;
  virtual void ReportScore(Delegate<void(bool)> callback) = 0;
  virtual const std::string& leaderboardID() const = 0;
  virtual void SetLeaderboardID(std::string id) = 0;
  virtual std::int64_t value() const = 0;
  virtual void SetValue(std::int64_t value) = 0;
  virtual DateTime date() const = 0;
  virtual const std::string& formattedValue() const = 0;
  virtual const std::string& userID() const = 0;
  virtual std::int32_t rank() const = 0;
};

class IAchievementDescription {
 public:
  virtual ~IAchievementDescription() = default;
  virtual const std::string& id() const = 0;
  virtual void SetId(std::string id) = 0;
  virtual const std::string& title() const = 0;
  virtual Ref<Object> image() const = 0;
  virtual const std::string& achievedDescription() const = 0;
  virtual const std::string& unachievedDescription() const = 0;
  virtual bool hidden() const = 0;
  virtual std::int32_t points() const = 0;
};

class IAchievement {
 public:
  virtual ~IAchievement() = default;
  virtual void ReportProgress(Delegate<void(bool)> callback) = 0;
  virtual const std::string& id() const = 0;
  virtual void SetId(std::string id) = 0;
  virtual double percentCompleted() const = 0;
  virtual void SetPercentCompleted(double percent) = 0;
  virtual bool completed() const = 0;
  virtual bool hidden() const = 0;
  virtual DateTime lastReportedDate() const = 0;
};

class ILeaderboard {
 public:
  virtual ~ILeaderboard() = default;
  virtual void SetUserFilter(const std::vector<std::string>& userIDs) = 0;
  // Loads the board's page of scores; `callback` gets whether any came.
  virtual void LoadScores(Delegate<void(bool)> callback) = 0;
  virtual bool loading() const = 0;
  virtual const std::string& id() const = 0;
  virtual void SetId(std::string id) = 0;
  virtual UserScope userScope() const = 0;
  virtual void SetUserScope(UserScope scope) = 0;
  virtual Range range() const = 0;
  virtual void SetRange(Range range) = 0;
  virtual TimeScope timeScope() const = 0;
  virtual void SetTimeScope(TimeScope scope) = 0;
  // The local user's own score once loaded; null before.
  virtual std::shared_ptr<IScore> localUserScore() const = 0;
  virtual std::uint32_t maxRange() const = 0;
  virtual const std::vector<std::shared_ptr<IScore>>& scores() const = 0;
  virtual const std::string& title() const = 0;
};

// What a load hands back: none when nothing could be loaded, else the list (possibly empty).
using ScoreList = std::optional<std::vector<std::shared_ptr<IScore>>>;
using AchievementList = std::optional<std::vector<std::shared_ptr<IAchievement>>>;
using AchievementDescriptionList = std::optional<std::vector<std::shared_ptr<IAchievementDescription>>>;
using UserProfileList = std::vector<std::shared_ptr<IUserProfile>>;

class ISocialPlatform {
 public:
  virtual ~ISocialPlatform() = default;
  virtual ILocalUser& localUser() = 0;
  virtual void LoadUsers(const std::vector<std::string>& userIDs,
                         Delegate<void(const UserProfileList&)> callback) = 0;
  virtual void ReportProgress(const std::string& achievementID, double progress,
                              Delegate<void(bool)> callback) = 0;
  virtual void LoadAchievementDescriptions(Delegate<void(const AchievementDescriptionList&)> callback) = 0;
  virtual void LoadAchievements(Delegate<void(const AchievementList&)> callback) = 0;
  virtual void ReportScore(std::int64_t score, const std::string& board, Delegate<void(bool)> callback) = 0;
  virtual void LoadScores(const std::string& leaderboardID, Delegate<void(const ScoreList&)> callback) = 0;
  virtual void LoadScores(ILeaderboard& board, Delegate<void(bool)> callback) = 0;
  virtual bool GetLoading(const ILeaderboard& board) = 0;
  virtual std::shared_ptr<ILeaderboard> CreateLeaderboard() = 0;
  virtual std::shared_ptr<IAchievement> CreateAchievement() = 0;
  virtual void ShowAchievementsUI() = 0;
  virtual void ShowLeaderboardUI() = 0;
  virtual void Authenticate(ILocalUser& user, Delegate<void(bool)> callback) = 0;
  virtual void Authenticate(ILocalUser& user, Delegate<void(bool, const std::string&)> callback) = 0;
  virtual void LoadFriends(ILocalUser& user, Delegate<void(bool)> callback) = 0;
};

class Social {
 public:
  Social() = delete;

  // The platform the running engine uses: the one made active, else the default one (also when no
  // engine runs).
  static ISocialPlatform& Active();
  // Makes `platform` the running engine's active platform, or the default one again for nullptr. The
  // platform must outlive the engine's use of it; a new engine starts with the default.
  // Throws InvalidOperationError when no engine runs.
  static void SetActive(ISocialPlatform* platform);
  // Whether `platform` is the active one.
  static bool IsActive(const ISocialPlatform& platform) { return &Active() == &platform; }

  // The shortcuts a game calls.
  static ILocalUser& localUser() { return Active().localUser(); }
  static void ReportScore(std::int64_t score, const std::string& board, Delegate<void(bool)> callback) {
    Active().ReportScore(score, board, std::move(callback));
  }
  static void ReportProgress(const std::string& achievementID, double progress,
                             Delegate<void(bool)> callback) {
    Active().ReportProgress(achievementID, progress, std::move(callback));
  }
  static void ShowAchievementsUI() { Active().ShowAchievementsUI(); }
  static void ShowLeaderboardUI() { Active().ShowLeaderboardUI(); }
};

}  // namespace engine
