// Saved games through the bridge: sign-in and registration, the typed progress and its conversions,
// the JSON text it mirrors, the load and save answers; then the desktop plug-in's local player keeping
// the saved game across processes.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bridge/savedgames/ZnSavedGamesGPGS.h"
#include "engine/Engine.h"
#include "engine/java/JavaProxy.h"
#include "engine/time/DateTime.h"
#include "support/EngineTest.h"
#include "support/RecordingJavaRuntime.h"
#include "support/ScopedCulture.h"

namespace {

using engine::DateTime;
using engine::JavaArgs;
using engine::JavaKind;
using engine::JavaValue;
using tapfit::ZnSavedGamesGPGS;

// Plays the Java side of an answer: takes the callback proxy found at the given position of a
// recorded call and invokes it. The kinds in the signature come from the values themselves. A null
// has no kind of its own and is passed as a String, which is how a null load answer is delivered.
void Reply(const JavaArgs& args, std::size_t position, const JavaArgs& values) {
  std::vector<JavaKind> kinds;
  for (const JavaValue& value : values)
    kinds.push_back(value.Kind().value_or(JavaKind::String));
  args.at(position).AsProxy()->Invoke("OnCallback", kinds, values);
}

TEST(SavedGamesSignInTest, InitialiseSignsInFirstAndComesBackOnSuccess) {
  testsupport::RecordingJavaRuntime::Scope java;
  engine::Engine engine;
  ZnSavedGamesGPGS::Initialize();
  // Not being signed in stops the initialisation after the question; the rest waits for the
  // sign-in's answer.
  EXPECT_EQ(java->Methods(),
            (std::vector<std::string>{"ZnSavedGamesGPGSInit", "ZnLocalUserGPGSIsAuthenticated",
                                      "ZnLocalUserGPGSAuthenticate"}));
  // A copy, since the callback is answered twice and the recorded calls are cleared in between.
  const JavaArgs signIn = java->Calls().back().args;
  EXPECT_FALSE(ZnSavedGamesGPGS::IsAuthenticated());
  ZnSavedGamesGPGS::SetInt("level", 3, true);  // not authenticated: kept, not sent
  Reply(signIn, 0, {false});                   // a failed sign-in does not try again
  // Still the three calls from above: neither the SetInt that asked for a save nor the failed
  // sign-in added one.
  EXPECT_EQ(java->Calls().size(), 3u);

  // Signed in now; of the two permissions only the Drive folder is granted.
  java->Answer("ZnLocalUserGPGSIsAuthenticated", true);
  java->Answer("ZnSocialGPGSHasPermission", [](auto args) { return JavaValue(args[0] == JavaValue(1)); });
  java->Clear();
  // Success fetches the player and then runs the initialisation from its start, this time as far
  // as the callbacks and the permissions.
  Reply(signIn, 0, {true});
  EXPECT_EQ(java->Methods(),
            (std::vector<std::string>{"ZnLocalUserGPGSGetCurrentPlayerJSON", "ZnSavedGamesGPGSInit",
                                      "ZnLocalUserGPGSIsAuthenticated", "ZnSavedGamesGPGSSetCallbacks",
                                      "ZnSocialGPGSHasPermission", "ZnSocialGPGSHasPermission"}));
  EXPECT_EQ(java->Calls()[4].args, (JavaArgs{1}));
  EXPECT_EQ(java->Calls()[5].args, (JavaArgs{2}));
  // Signed in but with one permission refused still counts as not authenticated, and no load was
  // requested.
  EXPECT_FALSE(ZnSavedGamesGPGS::IsAuthenticated());

  // Initialised once: a second Initialize does nothing.
  java->Clear();
  ZnSavedGamesGPGS::Initialize();
  EXPECT_TRUE(java->Calls().empty());
}

// Signed in with both permissions, initialised, the first load answered with nothing.
class SavedGamesTest : public testsupport::EngineTest {
 protected:
  // The answers have to be in place before Initialize, which makes its calls at once and stops
  // early without them. The callbacks are copied out before Clear drops the records, and clearing
  // last leaves each test with only its own calls.
  SavedGamesTest() {
    java->Answer("ZnLocalUserGPGSIsAuthenticated", true);
    java->Answer("ZnSocialGPGSHasPermission", true);
    ZnSavedGamesGPGS::Initialize();
    callbacks_ = java->Last("ZnSavedGamesGPGSSetCallbacks")->args;
    AnswerLoad(JavaValue(""));
    java->Clear();
  }

  // Of the registered callbacks, position 0 takes the result of a save and position 1 the JSON
  // text of a load.
  void AnswerSave(bool success) { Reply(callbacks_, 0, {success}); }
  void AnswerLoad(const JavaValue& json) { Reply(callbacks_, 1, {json}); }
  // Needs a save sent since the last Clear, because the found call is used without a check.
  std::string LastSaved() { return java->Last("ZnSavedGamesGPGSSaveGameProgress")->args.at(0).AsString(); }

  testsupport::RecordingJavaRuntime::Scope java;

 private:
  JavaArgs callbacks_;
};

TEST_F(SavedGamesTest, TypedReadsConvertAsValuesDo) {
  tapfit_test::ScopedCulture culture("");
  ZnSavedGamesGPGS::SetInt("int", 5, false);
  ZnSavedGamesGPGS::SetString("text", "abc", false);
  ZnSavedGamesGPGS::SetBool("yes", true, false);
  ZnSavedGamesGPGS::SetFloat("half", 2.5f, false);
  ZnSavedGamesGPGS::SetFloat("half3", 3.5f, false);
  ZnSavedGamesGPGS::SetFloat("huge", 1e10f, false);
  ZnSavedGamesGPGS::SetDouble("double", 0.25, false);
  ZnSavedGamesGPGS::SetDateTime("date", DateTime(2024, 5, 1, 12, 30, 0), false);
  // The false in each setter keeps the value in memory, so eight sets reach Java not once.
  EXPECT_TRUE(java->Calls().empty());

  EXPECT_EQ(ZnSavedGamesGPGS::GetFloat("int", 0), 5.0f);
  EXPECT_EQ(ZnSavedGamesGPGS::GetDouble("int", 0), 5.0);
  EXPECT_EQ(ZnSavedGamesGPGS::GetString("int"), "5");
  EXPECT_EQ(ZnSavedGamesGPGS::GetBool("int", false), true);
  EXPECT_EQ(ZnSavedGamesGPGS::GetInt("text", 7), 7);  // text is not converted
  EXPECT_EQ(ZnSavedGamesGPGS::GetString("text"), "abc");
  EXPECT_EQ(ZnSavedGamesGPGS::GetInt("yes", 0), 1);
  EXPECT_EQ(ZnSavedGamesGPGS::GetString("yes"), "True");
  // Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  EXPECT_EQ(ZnSavedGamesGPGS::GetInt("half", 0), 2);  // half to even
  EXPECT_EQ(ZnSavedGamesGPGS::GetInt("half3", 0), 4);
  EXPECT_EQ(ZnSavedGamesGPGS::GetString("half"), "2.5");
  EXPECT_EQ(ZnSavedGamesGPGS::GetFloat("double", 0), 0.25f);
  EXPECT_EQ(ZnSavedGamesGPGS::GetDateTime("date"), DateTime(2024, 5, 1, 12, 30, 0));
  EXPECT_EQ(ZnSavedGamesGPGS::GetDateTime("absent"), ZnSavedGamesGPGS::DEFAULT_DATETIME_VALUE);
  EXPECT_EQ(ZnSavedGamesGPGS::GetString("absent"), "");
  // What cannot be the type gives the default, with a log line, instead of throwing out of a getter.
  EXPECT_EQ(ZnSavedGamesGPGS::GetInt("date", -1), -1);
  // 1e10 lies beyond the largest 32-bit int, 2147483647, so the default is returned and not a
  // cut-off number.
  EXPECT_EQ(ZnSavedGamesGPGS::GetInt("huge", -1), -1);
  EXPECT_EQ(ZnSavedGamesGPGS::GetDateTime("int", DateTime(2000, 1, 1)), DateTime(2000, 1, 1));
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Warning, "cannot be read as"));

  // A later value of another kind replaces the earlier one.
  ZnSavedGamesGPGS::SetString("int", "now text", false);
  // The 5 stored earlier under this key is gone, so the read falls back to its default.
  EXPECT_EQ(ZnSavedGamesGPGS::GetInt("int", 9), 9);
}

TEST_F(SavedGamesTest, EveryKindComesBackThroughASaveAndALoadWithItsStatedConversion) {
  tapfit_test::ScopedCulture culture("");
  ZnSavedGamesGPGS::SetBool("b", true, false);
  ZnSavedGamesGPGS::SetInt("i", -12, false);
  ZnSavedGamesGPGS::SetFloat("f", 1.5f, false);
  ZnSavedGamesGPGS::SetFloat("big", 1e20f, false);
  ZnSavedGamesGPGS::SetDouble("d", 0.1, false);
  ZnSavedGamesGPGS::SetDateTime("t", DateTime(2024, 5, 1, 12, 30, 15, 678, engine::DateTimeKind::Local),
                                false);
  // The one setter that sends: the whole progress goes out, including the six values set before
  // it. The text holds a two-byte UTF-8 letter and quotes, which must survive the escaping both
  // ways.
  ZnSavedGamesGPGS::SetString("s", "caf\xc3\xa9 \"q\"", true);
  const std::string saved = LastSaved();
  // The first 30 characters show that members are written in the order they were set, and that a
  // bool and numbers stand without quotes.
  EXPECT_EQ(saved.substr(0, 30), R"({"b":true,"i":-12,"f":1.5,"big)");
  // A date is written as an object marked with __type, which sets it apart from an ordinary string
  // when it is loaded.
  EXPECT_NE(saved.find(R"("t":{"__type":"DateTime","iso":")"), std::string::npos) << saved;
  EXPECT_NE(saved.find(R"("big":1E+20)"), std::string::npos) << saved;

  // The server's copy, with an integer written by another writer beyond 32 bits.
  AnswerLoad(JavaValue(saved.substr(0, saved.size() - 1) + R"(,"wide":4294967296,"n":null})"));
  // The closing brace was cut off to append two members: wide is 2 to the power of 32, one more
  // than 32 bits can hold, and n is null.
  EXPECT_TRUE(ZnSavedGamesGPGS::IsLoaded());
  EXPECT_TRUE(ZnSavedGamesGPGS::GetBool("b", false));
  EXPECT_EQ(ZnSavedGamesGPGS::GetInt("i", 0), -12);
  EXPECT_EQ(ZnSavedGamesGPGS::GetFloat("f", 0), 1.5f);
  EXPECT_EQ(ZnSavedGamesGPGS::GetFloat("big", 0), 1e20f);  // an exponent is a float, not an int of 0
  EXPECT_EQ(ZnSavedGamesGPGS::GetDouble("d", 0),
            static_cast<double>(0.1f));  // a double comes back as a float
  EXPECT_NE(ZnSavedGamesGPGS::GetDouble("d", 0), 0.1);
  EXPECT_EQ(ZnSavedGamesGPGS::GetDateTime("t"), DateTime(2024, 5, 1, 12, 30, 15));  // whole seconds
  EXPECT_EQ(ZnSavedGamesGPGS::GetString("s"), "caf\xc3\xa9 \"q\"");
  // A whole number too wide for an int loads as 0, not as the caller's default, unlike the float
  // 1e10, which is refused when read.
  EXPECT_EQ(ZnSavedGamesGPGS::GetInt("wide", -1), 0);
  // A null member is present as a key but has no value to convert, so the getter gives its
  // default.
  EXPECT_TRUE(ZnSavedGamesGPGS::HasKey("n"));
  EXPECT_EQ(ZnSavedGamesGPGS::GetInt("n", 4), 4);
}

TEST_F(SavedGamesTest, LoadAnswersReplaceTheProgressAndReportWhetherOneWasRead) {
  struct Case {
    const char* name;
    JavaValue json;
    bool loaded;
  };
  // Valid JSON is not enough: an array is refused, and one unreadable date fails the whole text.
  // The last row also shows that a nested object does not prevent a load.
  const Case cases[] = {
      {"null", JavaValue(), false},
      {"empty", JavaValue(""), false},
      {"not JSON", JavaValue("garbage"), false},
      {"an array", JavaValue("[1,2]"), false},
      {"truncated", JavaValue(R"({"a":1,"b":)"), false},
      {"a broken date", JavaValue(R"({"t":{"__type":"DateTime","iso":"yesterday"}})"), false},
      {"an object", JavaValue(R"({"level":4,"extra":{"x":[1]}})"), true},
  };
  std::vector<std::pair<bool, bool>> events;  // the result, and IsLoaded while the event runs
  engine::Delegate<void(bool)> seen(
      [&](bool loaded) { events.emplace_back(loaded, ZnSavedGamesGPGS::IsLoaded()); });
  ZnSavedGamesGPGS::OnProgressLoad.Add(seen);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Put back for each case, because a load that fails must clear the old progress as well.
    ZnSavedGamesGPGS::SetInt("stale", 1, false);
    events.clear();
    AnswerLoad(c.json);
    // IsLoaded is still false while the event runs, even for the successful load, and turns true
    // afterwards. A subscriber has to go by the argument it is given.
    EXPECT_EQ(events, (std::vector<std::pair<bool, bool>>{{c.loaded, false}}));
    EXPECT_EQ(ZnSavedGamesGPGS::IsLoaded(), c.loaded);
    EXPECT_FALSE(ZnSavedGamesGPGS::HasKey("stale"));
    EXPECT_EQ(ZnSavedGamesGPGS::GetInt("level", 0), c.loaded ? 4 : 0);
  }
  // The event is static and the delegate refers to local variables, so it must be removed before
  // they go out of scope.
  ZnSavedGamesGPGS::OnProgressLoad.Remove(seen);
}

TEST_F(SavedGamesTest, AFailedSaveAsksForTheServersCopyBeforeReportingAndDeletionsSendOnlyWhenSomethingWent) {
  // Starts from a loaded state, so that the failed save can be seen to reset it.
  AnswerLoad(JavaValue(R"({"a":1})"));
  ASSERT_TRUE(ZnSavedGamesGPGS::IsLoaded());
  std::vector<std::string> order;
  // Lists the Java calls made by the time the event runs. The load request among them proves that
  // it went out before the subscribers were told.
  engine::Delegate<void(bool)> saved([&](bool ok) {
    order.push_back(std::string("saved ") + (ok ? "true" : "false") + " loaded " +
                    (ZnSavedGamesGPGS::IsLoaded() ? "true" : "false"));
    for (const auto& call : java->Calls())
      order.push_back(call.method);
  });
  ZnSavedGamesGPGS::OnProgressSaved.Add(saved);
  AnswerSave(false);
  EXPECT_EQ(order,
            (std::vector<std::string>{"saved false loaded false", "ZnSocialGPGSHasPermission",
                                      "ZnSocialGPGSHasPermission", "ZnSavedGamesGPGSLoadGameProgress"}));
  ZnSavedGamesGPGS::OnProgressSaved.Remove(saved);

  java->Clear();
  ZnSavedGamesGPGS::DeleteKey("absent");
  ZnSavedGamesGPGS::DeleteAll();
  ZnSavedGamesGPGS::DeleteAll();
  // One save for three deletions: the absent key removes nothing, the first DeleteAll removes a,
  // and the second finds the progress already empty. The permission checks belong to that one
  // save.
  EXPECT_EQ(java->Methods(),
            (std::vector<std::string>{"ZnSocialGPGSHasPermission", "ZnSocialGPGSHasPermission",
                                      "ZnSavedGamesGPGSSaveGameProgress"}));
  EXPECT_EQ(LastSaved(), "{}");
  ZnSavedGamesGPGS::DeleteGameProgress();
  EXPECT_EQ(java->Calls().back().method, "ZnSavedGamesGPGSDeleteGameProgress");
  EXPECT_FALSE(ZnSavedGamesGPGS::HasKey("a"));
}

}  // namespace
