// The build tools' operations: packed lists, lookups through the reflection registry, and build lines
// written into temporary copies of a build-script template.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "buildtools/AndroidGradleElement.h"
#include "buildtools/AndroidSettingUtils.h"
#include "buildtools/AndroidUtilsConstants.h"
#include "buildtools/GradleBuldSettings.h"
#include "engine/app/ApplicationState.h"
#include "engine/resources/ScriptableObject.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace android_setting_utils_test {

namespace fs = std::filesystem;
using tapfit::AndroidGradleElement;
using tapfit::AndroidGradleTagType;
using tapfit::AndroidSettingUtils;
using tapfit::PutTextResult;

// Binary mode and stream buffer iterators keep every byte, line ends and blanks included, so the
// comparisons below are exact. A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Only the tab separates, and n tabs give n + 1 pieces, so a leading or trailing tab adds an empty
// piece and a text without tabs comes back whole. The blank in "a b" is kept.
TEST(AndroidSettingUtilsTest, SplitStringKeepsEmptyPieces) {
  const struct {
    const char* text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"a\t\tb", {"a", "", "b"}}, {"one", {"one"}}, {"", {""}}, {"a\t", {"a", ""}}, {"\ta b", {"", "a b"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AndroidSettingUtils::SplitString(c.text), c.pieces) << c.text;
}

// A null pointer equals only another null pointer, not an empty list. The lists ab and ab2 are
// separate objects with the same strings, so their match shows that contents are compared and not
// addresses.
TEST(AndroidSettingUtilsTest, IsArraysEqualsComparesNoneLengthAndEveryString) {
  const std::vector<std::string> ab = {"a", "b"};
  const std::vector<std::string> ab2 = {"a", "b"};
  const std::vector<std::string> aB = {"a", "B"};
  const std::vector<std::string> a = {"a"};
  const std::vector<std::string> empty;
  const struct {
    const std::vector<std::string>* first;
    const std::vector<std::string>* second;
    bool equal;
  } cases[] = {
      {nullptr, nullptr, true}, {nullptr, &empty, false}, {&empty, nullptr, false}, {&empty, &empty, true},
      {&ab, &ab2, true},        {&ab, &aB, false},        {&ab, &a, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AndroidSettingUtils::IsArraysEquals(c.first, c.second), c.equal);
}

// A settings class of the shape the services have, and one derived from it.
class BaseSettings : public engine::ScriptableObject {
 public:
  int Twice(int value) { return value * 2; }
  void Touch() { ++touched; }
  std::string Label() const { return "base"; }
  int touched = 0;

 private:
  // The constant is private, yet the lookups by name reach it because it is listed in the
  // reflection macro. The tab packs two build lines into one string.
  static inline const std::string DEPENDENCIES_GRADLE_ELEMENTS = "compile 'x'\tcompile 'y'";
  REFLECT_DERIVED(BaseSettings, engine::ScriptableObject, CONSTANT(DEPENDENCIES_GRADLE_ELEMENTS),
                  PROPERTY(Label), METHOD(Twice), METHOD(Touch))
};

// Declares nothing of its own, so whatever a lookup finds on an instance must come from walking up
// to the base class.
class DerivedSettings final : public BaseSettings {
  REFLECT_DERIVED(DerivedSettings, BaseSettings)
};

class AndroidSettingUtilsEngineTest : public testsupport::EngineTest {
 protected:
  // The template path is relative to the data path, so pointing the data path at the temporary
  // folder keeps PutTextByTag away from real build scripts. The folder is a member and therefore
  // exists before this body runs.
  AndroidSettingUtilsEngineTest() { Engine().GetApplication().SetDataPath(folder_.PathText()); }

  fs::path WriteTemplate(const std::string& text) {
    return folder_.Write(tapfit::AndroidUtilsConstants::GRADLE_FILE_PATH, text);
  }
  static PutTextResult Put(const std::string& text) {
    return AndroidSettingUtils::PutTextByTag(kTag, text, tapfit::AndroidUtilsConstants::GRADLE_FILE_PATH);
  }

  static constexpr const char* kTag = "**CUSTOMDEPENDENCIES**";
  testsupport::TempFolder folder_;
};

TEST_F(AndroidSettingUtilsEngineTest, LookupsFindWhatTheRuntimeTypeAndItsBasesDeclare) {
  DerivedSettings settings;
  EXPECT_TRUE(AndroidSettingUtils::HasConstant(&settings, "DEPENDENCIES_GRADLE_ELEMENTS"));
  EXPECT_EQ(
      AndroidSettingUtils::GetConstantValue(&settings, "DEPENDENCIES_GRADLE_ELEMENTS").Get<std::string>(),
      "compile 'x'\tcompile 'y'");
  EXPECT_TRUE(AndroidSettingUtils::HasProperty(&settings, "Label"));
  EXPECT_EQ(AndroidSettingUtils::GetPropertyValue(&settings, "Label").Get<std::string>(), "base");
  EXPECT_TRUE(AndroidSettingUtils::HasMethod(&settings, "Twice"));

  const struct {
    const char* name;
    bool found;
  } misses[] = {{"Missing", false}, {"touched", false}};  // a field is neither a method nor a property
  // The field touched is also left out of the reflection list, so each of the three lookups misses
  // it just as it misses a name that does not exist.
  for (const auto& m : misses) {
    EXPECT_EQ(AndroidSettingUtils::HasMethod(&settings, m.name), m.found);
    EXPECT_EQ(AndroidSettingUtils::HasProperty(&settings, m.name), m.found);
    EXPECT_EQ(AndroidSettingUtils::HasConstant(&settings, m.name), m.found);
  }
  // A null object is answered with false and not dereferenced.
  EXPECT_FALSE(AndroidSettingUtils::HasConstant(nullptr, "DEPENDENCIES_GRADLE_ELEMENTS"));
}

// None is ambiguous: a void method returns it after running, and a failed call returns it too. The
// touched counter tells the two apart, and it stays at 1 through the rejected calls.
TEST_F(AndroidSettingUtilsEngineTest, CallMethodReturnsTheResultOrNoneWithAnError) {
  DerivedSettings settings;
  EXPECT_EQ(AndroidSettingUtils::CallMethod(&settings, "Twice", {std::int32_t{21}}).Get<std::int32_t>(), 42);
  EXPECT_TRUE(AndroidSettingUtils::CallMethod(&settings, "Touch", {}).IsNone());
  EXPECT_EQ(settings.touched, 1);

  EXPECT_TRUE(AndroidSettingUtils::CallMethod(&settings, "Missing", {}).IsNone());
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "Couldn't found method Missing"));
  // Parameters the method does not take: no call.
  EXPECT_TRUE(AndroidSettingUtils::CallMethod(&settings, "Touch", {std::int32_t{1}}).IsNone());
  // Arguments are not converted, so the text "21" does not match an int parameter.
  EXPECT_TRUE(AndroidSettingUtils::CallMethod(&settings, "Twice", {std::string("21")}).IsNone());
  EXPECT_EQ(settings.touched, 1);
}

// The leading compile becomes implementation before the search for duplicates, so the same line is
// recognised in either spelling. The second and third calls therefore find what the first one
// wrote, and the file holds it once.
TEST_F(AndroidSettingUtilsEngineTest, ALineInsertedTwiceIsWrittenOnceAsImplementationAboveTheTag) {
  const fs::path file = WriteTemplate("dependencies {\n**CUSTOMDEPENDENCIES**\n}\n");
  EXPECT_EQ(Put("compile 'com.x:y:1.0'"), PutTextResult::Inserted);
  EXPECT_EQ(Put("compile 'com.x:y:1.0'"), PutTextResult::AlreadyPresent);
  EXPECT_EQ(Put("implementation 'com.x:y:1.0'"), PutTextResult::AlreadyPresent);
  EXPECT_EQ(ReadAll(file), "dependencies {\nimplementation 'com.x:y:1.0'\n**CUSTOMDEPENDENCIES**\n}\n");
  // No temporary file left beside the template.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

// Each line goes directly above the tag and so below the lines inserted before it, which keeps the
// order of the calls: one, then two, then three. The tags stay in the file as anchors for later
// insertions, and a single call serves both of them.
TEST_F(AndroidSettingUtilsEngineTest, InsertionsStackAboveEveryTagInOrder) {
  const fs::path file = WriteTemplate("a\n**CUSTOMDEPENDENCIES**\nb\n**CUSTOMDEPENDENCIES**\n");
  for (const char* line : {"one", "two", "three"})
    EXPECT_EQ(Put(line), PutTextResult::Inserted);
  EXPECT_EQ(ReadAll(file),
            "a\none\ntwo\nthree\n**CUSTOMDEPENDENCIES**\nb\none\ntwo\nthree\n**CUSTOMDEPENDENCIES**\n");
}

// The time stamp is compared as well as the text, because rewriting the file with the same content
// would pass the text check alone.
TEST_F(AndroidSettingUtilsEngineTest, ATemplateWithoutTheTagIsLeftUnchanged) {
  const std::string text = "dependencies {\n**CUSTOMREPOSITORIES**\n}\n";
  const fs::path file = WriteTemplate(text);
  const auto written = fs::last_write_time(file);
  EXPECT_EQ(Put("compile 'a'"), PutTextResult::TagNotFound);
  EXPECT_EQ(ReadAll(file), text);
  EXPECT_EQ(fs::last_write_time(file), written);
}

// The template is never written here, so opening it has to fail. The error carries the full path
// under the data path and not the relative one that was passed in.
TEST_F(AndroidSettingUtilsEngineTest, AMissingTemplateIsAFileErrorNamingThePath) {
  try {
    Put("compile 'a'");
    FAIL() << "no error";
  } catch (const fs::filesystem_error& error) {
    EXPECT_EQ(error.path1(), folder_.Path() / tapfit::AndroidUtilsConstants::GRADLE_FILE_PATH);
  }
}

// The result list has one entry for each element, in the order given, and an element that cannot
// be placed does not stop those after it. The cast to 99 makes a type outside the enumeration,
// which is logged and answered with NoTag. PluginsAbove does have a tag, but this template lacks
// it, hence TagNotFound. The blank element trims to nothing and reports AlreadyPresent without
// touching the file.
TEST_F(AndroidSettingUtilsEngineTest, AddGradleElementsTrimsAndSendsEachLineToItsTag) {
  const fs::path file = WriteTemplate("**CUSTOMREPOSITORIES**\n**CUSTOMDEPENDENCIES**\n");
  const std::vector<AndroidGradleElement> elements = {
      {AndroidGradleTagType::Dependencies, "  compile 'a'\t\n"},
      {AndroidGradleTagType::Repositories, "mavenLocal()"},
      {static_cast<AndroidGradleTagType>(99), "lost"},
      {AndroidGradleTagType::PluginsAbove, "apply plugin: 'p'"},
      {AndroidGradleTagType::Dependencies, "   "},  // nothing to write
  };
  EXPECT_EQ(
      tapfit::AndroidSettingUtils::AddGradleElements(elements),
      (std::vector<PutTextResult>{PutTextResult::Inserted, PutTextResult::Inserted, PutTextResult::NoTag,
                                  PutTextResult::TagNotFound, PutTextResult::AlreadyPresent}));
  EXPECT_EQ(ReadAll(file),
            "mavenLocal()\n**CUSTOMREPOSITORIES**\nimplementation 'a'\n**CUSTOMDEPENDENCIES**\n");
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "Tag 99 not found"));
  EXPECT_TRUE(AndroidSettingUtils::AddGradleElements({}).empty());
}

// The pattern must match the whole file name, so "*.gradle" rejects three.gradlex. In "t?p.*" the
// question mark stands for one character, which leaves top.gradle as the only match. A folder that
// does not exist gives an empty list and no error.
TEST_F(AndroidSettingUtilsEngineTest, GetAllFilesInDirectoryListsSubfoldersAtAnyDepthThenTheTop) {
  folder_.Write("top.gradle", "");
  folder_.Write("notes.txt", "");
  folder_.Write("a/one.gradle", "");
  folder_.Write("a/b/two.gradle", "");
  folder_.Write("c/three.gradlex", "");
  const std::vector<std::string> files =
      AndroidSettingUtils::GetAllFilesInDirectory(folder_.PathText(), "*.gradle");
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files.back(), (folder_.Path() / "top.gradle").string());
  // The order in which a directory is iterated is unspecified, so only the last position, held by
  // the top folder's file, is checked as returned. The files from the subfolders are sorted before
  // they are compared.
  std::vector<std::string> below(files.begin(), files.end() - 1);
  std::sort(below.begin(), below.end());
  EXPECT_EQ(below, (std::vector<std::string>{(folder_.Path() / "a/b/two.gradle").string(),
                                             (folder_.Path() / "a/one.gradle").string()}));
  EXPECT_EQ(AndroidSettingUtils::GetAllFilesInDirectory(folder_.PathText(), "t?p.*").size(), 1u);
  EXPECT_TRUE(AndroidSettingUtils::GetAllFilesInDirectory((folder_.Path() / "none").string(), "*").empty());
}

TEST(GradleBuldSettingsTest, EveryTagTypeHasItsTagAndTheStartLinesSplitAtTabs) {
  const struct {
    AndroidGradleTagType type;
    const char* tag;
  } cases[] = {
      {AndroidGradleTagType::Dependencies, "**CUSTOMDEPENDENCIES**"},
      {AndroidGradleTagType::Repositories, "**CUSTOMREPOSITORIES**"},
      {AndroidGradleTagType::PluginsAbove, "**CUSTOMPLUGINSABOVE**"},
      {AndroidGradleTagType::PluginsBelow, "**CUSTOMPLUGINSBELOW**"},
      {AndroidGradleTagType::BuildScriptDependencies, "**CUSTOMBUILDSCRIPTDEPENDENCIES**"},
      {AndroidGradleTagType::BuildScriptRepositories, "**CUSTOMBUILDSCRIPTREPOSITORIES**"},
      {static_cast<AndroidGradleTagType>(-1), ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tapfit::GradleBuldSettings::GetTagByType(c.type), c.tag);

  // The size is asserted and not just expected, because a shorter list would make the index below
  // run past its end.
  const std::vector<std::string> lines = tapfit::GradleBuldSettings::DependenciesGradleElements();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2], "//compile 'com.google.firebase:firebase-core:16.0.8'");  // stays one, commented out
}

}  // namespace android_setting_utils_test
