/*
 * Decides which social platform the running engine talks to, and supplies the default one that
 * answers while none has been chosen. Social::SetActive() stores a pointer in a module of the
 * running engine, and Social::Active() reads it back or falls back to a single process-wide
 * default. The default platform's own requests answer their callbacks before the call returns, so
 * a caller must be ready for its callback to run inside the request.
 */
#include "engine/social/Social.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/base/EngineModule.h"
#include "engine/base/Errors.h"

namespace engine {
namespace {

// The running engine's choice, so each engine (tests run many) starts with the default platform.
class SocialModule final : public EngineModule {
 public:
  explicit SocialModule(Engine&) {}
  // Not owned. Null stands for the default platform, so going back to the default needs no
  // separate flag.
  ISocialPlatform* active = nullptr;
};

// Skips an empty delegate, since callbacks are optional. The pack is deduced from both the
// delegate and the values, and the two must agree exactly: false fits void(bool), but a string
// literal does not fit const std::string&, so such callbacks are invoked directly instead.
template <class... A>
void Answer(const Delegate<void(A...)>& callback, A... values) {
  if (callback) callback(values...);
}

class NobodyUser final : public ILocalUser {
 public:
  const std::string& userName() const override { return empty_; }
  const std::string& id() const override { return empty_; }
  bool isFriend() const override { return false; }
  UserState state() const override { return UserState::Offline; }
  Ref<Object> image() const override { return {}; }
  void Authenticate(Delegate<void(bool)> callback) override { Answer(callback, false); }
  void Authenticate(Delegate<void(bool, const std::string&)> callback) override {
    // The text becomes a temporary string that lasts only for this call, so a callback that needs
    // the reason later must copy it.
    if (callback) callback(false, "no social platform is active");
  }
  void LoadFriends(Delegate<void(bool)> callback) override { Answer(callback, false); }
  std::vector<std::shared_ptr<IUserProfile>> friends() const override { return {}; }
  bool authenticated() const override { return false; }
  bool underage() const override { return false; }

 private:
  // Backs the references returned by userName() and id(), which could not refer to a temporary.
  std::string empty_;
};

// A board that keeps what it is told and never loads anything.
class OfflineLeaderboard final : public ILeaderboard {
 public:
  // Unlike the id, the scopes and the range, the filter is not kept; ILeaderboard has no getter
  // that could read it back.
  void SetUserFilter(const std::vector<std::string>&) override {}
  void LoadScores(Delegate<void(bool)> callback) override { Answer(callback, false); }
  bool loading() const override { return false; }
  const std::string& id() const override { return id_; }
  void SetId(std::string id) override { id_ = std::move(id); }
  UserScope userScope() const override { return userScope_; }
  void SetUserScope(UserScope scope) override { userScope_ = scope; }
  Range range() const override { return range_; }
  void SetRange(Range range) override { range_ = range; }
  TimeScope timeScope() const override { return timeScope_; }
  void SetTimeScope(TimeScope scope) override { timeScope_ = scope; }
  std::shared_ptr<IScore> localUserScore() const override { return nullptr; }
  std::uint32_t maxRange() const override { return 0; }
  const std::vector<std::shared_ptr<IScore>>& scores() const override { return scores_; }
  const std::string& title() const override { return title_; }

 private:
  std::string id_;
  std::string title_;
  UserScope userScope_ = UserScope::Global;
  // Ranks 1 to 10, where a plain Range would have a count of 0.
  Range range_{1, 10};
  TimeScope timeScope_ = TimeScope::AllTime;
  std::vector<std::shared_ptr<IScore>> scores_;
};

// Remembers the id and percentage but never acts on them: after SetPercentCompleted(100),
// completed() is still false and ReportProgress() still answers false.
class OfflineAchievement final : public IAchievement {
 public:
  void ReportProgress(Delegate<void(bool)> callback) override { Answer(callback, false); }
  const std::string& id() const override { return id_; }
  void SetId(std::string id) override { id_ = std::move(id); }
  double percentCompleted() const override { return percent_; }
  void SetPercentCompleted(double percent) override { percent_ = percent; }
  bool completed() const override { return false; }
  bool hidden() const override { return false; }
  DateTime lastReportedDate() const override { return DateTime(); }

 private:
  std::string id_;
  double percent_ = 0;
};

class NobodySignedIn final : public ISocialPlatform {
 public:
  ILocalUser& localUser() override { return user_; }
  // A profile list is a plain vector, so the answer is an empty list; the optional lists below get
  // nullopt, which means that nothing could be loaded rather than that the list is empty.
  void LoadUsers(const std::vector<std::string>&, Delegate<void(const UserProfileList&)> callback) override {
    if (callback) callback(UserProfileList());
  }
  void ReportProgress(const std::string&, double, Delegate<void(bool)> callback) override {
    Answer(callback, false);
  }
  void LoadAchievementDescriptions(Delegate<void(const AchievementDescriptionList&)> callback) override {
    if (callback) callback(std::nullopt);
  }
  void LoadAchievements(Delegate<void(const AchievementList&)> callback) override {
    if (callback) callback(std::nullopt);
  }
  void ReportScore(std::int64_t, const std::string&, Delegate<void(bool)> callback) override {
    Answer(callback, false);
  }
  void LoadScores(const std::string&, Delegate<void(const ScoreList&)> callback) override {
    if (callback) callback(std::nullopt);
  }
  void LoadScores(ILeaderboard&, Delegate<void(bool)> callback) override { Answer(callback, false); }
  bool GetLoading(const ILeaderboard& board) override { return board.loading(); }
  std::shared_ptr<ILeaderboard> CreateLeaderboard() override {
    return std::make_shared<OfflineLeaderboard>();
  }
  std::shared_ptr<IAchievement> CreateAchievement() override {
    return std::make_shared<OfflineAchievement>();
  }
  void ShowAchievementsUI() override {}
  void ShowLeaderboardUI() override {}
  // Goes to the user passed in, not to user_, so a user object of another platform keeps its own
  // behaviour.
  void Authenticate(ILocalUser& user, Delegate<void(bool)> callback) override {
    user.Authenticate(std::move(callback));
  }
  void Authenticate(ILocalUser& user, Delegate<void(bool, const std::string&)> callback) override {
    user.Authenticate(std::move(callback));
  }
  void LoadFriends(ILocalUser& user, Delegate<void(bool)> callback) override {
    user.LoadFriends(std::move(callback));
  }

 private:
  NobodyUser user_;
};

// The address is the same on each call, so Social::IsActive(), which compares addresses, can
// recognise the default platform.
ISocialPlatform& DefaultPlatform() {
  static NobodySignedIn platform;  // stateless: nothing of one engine's run stays in it
  return platform;
}

}  // namespace

ISocialPlatform& Social::Active() {
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) return DefaultPlatform();
  // The module can be absent until SetActive() has run in this engine; that case and a stored null
  // both lead to the default platform.
  const SocialModule* module = engine->FindModule<SocialModule>();
  return module && module->active ? *module->active : DefaultPlatform();
}

void Social::SetActive(ISocialPlatform* platform) {
  Engine* engine = Engine::CurrentOrNull();
  // The choice lives in the engine's module, so without an engine there is nowhere to keep it.
  if (!engine) throw InvalidOperationError("Social::SetActive needs a running engine.");
  engine->Module<SocialModule>().active = platform;
}

}  // namespace engine
