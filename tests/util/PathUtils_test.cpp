/*
 * Fixes the exact results of the path helpers, first as pure text operations and then against the
 * engine's application paths. Tables of inputs and expected outputs cover the text helpers. The
 * pattern search runs on a small folder tree built for each test, where both the returned path and
 * the number of warnings matter.
 */
#include "util/PathUtils.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/ApplicationState.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::LogType;
using tapfit::PathUtils;
using Type = PathUtils::PathPatternType;

struct TextCase {
  std::string input;
  std::string expected;
};

// Starting one character before the end skips a trailing slash: a/b/ is cut at its first slash and
// gives a. In a// the search starts on the middle slash, so a is left there too. With no slash to
// find, or only one at the start, the result is empty.
TEST(PathUtilsTest, RemoveLastPathComponentSearchesFromTheSecondToLastCharacter) {
  const TextCase cases[] = {
      {"a/b/c", "a/b"}, {"a/b/", "a"}, {"/a", ""}, {"abc", ""}, {"a//", "a"}, {"/", ""}, {"", ""},
  };
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(PathUtils::RemoveLastPathComponent(input), expected) << input;
}

// A path with no usable dot gives empty text, not the path itself: noext has none, .hidden has it
// at the start and x. has it at the end. Callers cannot take the result as a name without checking
// for that.
TEST(PathUtilsTest, RemovePathExtensionCutsAtTheLastDotAboveTheStart) {
  const TextCase cases[] = {
      {"file.txt", "file"},
      {"a.b.c", "a.b"},
      {".hidden", ""},
      {"noext", ""},
      {"Prefabs/Level.prefab", "Prefabs/Level"},
      {"x.", ""},
  };
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(PathUtils::RemovePathExtension(input), expected) << input;
}

// Both kinds of slash split the text, empty parts are dropped and the rest is joined with forward
// slashes. A leading slash is lost as well, so the absolute /a becomes the relative a.
TEST(PathUtilsTest, ValidatePathSeparatorsKeepsOnlyNonEmptyParts) {
  const TextCase cases[] = {
      {"a//b\\c/", "a/b/c"}, {"/a", "a"}, {"\\\\/", ""}, {"abc", "abc"}, {"", ""},
  };
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(PathUtils::ValidatePathSeparators(input), expected) << input;
}

// A component that starts with a slash replaces the base, so a and /b give /b. An empty component
// returns the base with no separator added.
TEST(PathUtilsTest, AppendPathComponentJoinsWithOneSeparator) {
  struct Case {
    std::string base, component, expected;
  };
  const Case cases[] = {
      {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "/b", "/b"},
      {"", "b", "b"},    {"a", "", "a"},     {"a", "b/c", "a/b/c"},
  };
  for (const auto& [base, component, expected] : cases)
    EXPECT_EQ(PathUtils::AppendPathComponent(base, component), expected) << base << " + " << component;
}

// The prefix is looked for in the whole text, so x/jar:y stays unchanged although jar: is in the
// middle. The jar prefix goes in front of the file prefix, so the file one has to be added first.
TEST(PathUtilsTest, PrefixesGoInFrontUnlessAlreadyPresentAnywhere) {
  EXPECT_EQ(PathUtils::AppendWwwFilePrefix("file:///data/x"), "file:///data/x");
  EXPECT_EQ(PathUtils::AppendWwwFilePrefix("/data/x"), "file:///data/x");
  EXPECT_EQ(PathUtils::AppendWwwJarPrefix(PathUtils::AppendWwwFilePrefix("/a.apk!/x")),
            "jar:file:///a.apk!/x");
  EXPECT_EQ(PathUtils::AppendWwwJarPrefix("x/jar:y"), "x/jar:y");
  EXPECT_EQ(PathUtils::AppendPathExtension("a/b", "png"), "a/b.png");
  EXPECT_EQ(PathUtils::ShellString("a b"), "\"a b\"");
}

// Names are compared from the last one backwards, one parent per pattern part. For /x/b against
// a/b, b matches but x is not a, and /b runs out of parents. Letter case counts, a single dot part
// and a trailing slash are ignored, and an empty pattern matches every directory in the table.
TEST(PathUtilsTest, IsDirectoryInDirectoriesPatternMatchesTheNearestParentsExactly) {
  struct Case {
    std::string directory, pattern;
    bool expected;
  };
  const Case cases[] = {
      {"/x/a/b", "a/b", true},   {"/x/a/b/", "b", true}, {"/x/a/b", "", true}, {"/x/b", "a/b", false},
      {"/b", "a/b", false},      {"/x/a/b", "a", false}, {"/x/A", "a", false}, {"/x/a/./b", "a/b", true},
      {"/x/a/b", "x/a/b", true}, {"/", "a", false},
  };
  for (const auto& [directory, pattern, expected] : cases)
    EXPECT_EQ(PathUtils::IsDirectoryInDirectoriesPattern(directory, pattern), expected)
        << directory << " in " << pattern;
}

// The text sub has no parent of its own, so this holds only if the path is first made absolute
// from the working folder.
TEST(PathUtilsTest, RelativeDirectoriesClimbThroughTheWorkingFolder) {
  const fs::path cwd = fs::current_path();
  EXPECT_TRUE(PathUtils::IsDirectoryInDirectoriesPattern("sub", cwd.filename().string() + "/sub"));
}

using PathUtilsEngineTest = testsupport::EngineTest;

TEST_F(PathUtilsEngineTest, StreamingAssetsFilesAreJoinedToTheDataRoot) {
  // The test creates nothing under this path, so the results rest on joined text alone.
  Engine().GetApplication().SetStreamingAssetsPath("/app/StreamingAssets");
  EXPECT_EQ(PathUtils::GetDataRoot(), "/app/StreamingAssets");
  EXPECT_EQ(PathUtils::GetStreamingAssetsFile("guids"), "/app/StreamingAssets/guids");
  EXPECT_EQ(PathUtils::GetStreamingAssetsCsv("texts"), "/app/StreamingAssets/texts.csv");
  EXPECT_EQ(PathUtils::GetStreamingAssetsPng("Textures/Loader/a"),
            "/app/StreamingAssets/Textures/Loader/a.png");
  EXPECT_EQ(PathUtils::GetStreamingAssetsCaf("Sounds/tap"), "/app/StreamingAssets/Sounds/tap.caf");
}

// A small data folder:
//   Other/Loader/notes.txt  Sounds/tap.caf  Textures/Icons/a.png  Textures/Loader/splash.png
class FindPathByPatternTest : public testsupport::EngineTest {
 protected:
  FindPathByPatternTest() {
    std::string folder = (fs::temp_directory_path() / "tapfit-pathutils-XXXXXX").string();
    root_ = mkdtemp(folder.data()) ? fs::path(folder) : fs::path();
    // Two folders are named Loader and two files end in .png, so a bare name can be ambiguous
    // while Loader/splash.png is not.
    for (const char* file :
         {"Other/Loader/notes.txt", "Sounds/tap.caf", "Textures/Icons/a.png", "Textures/Loader/splash.png"}) {
      fs::create_directories((root_ / file).parent_path());
      std::ofstream(root_ / file) << "x";
    }
    Engine().GetApplication().SetDataPath(root_.string());
  }
  ~FindPathByPatternTest() override {
    std::error_code error;
    fs::remove_all(root_, error);
  }

  // The search returns paths with the data folder in front, so expected values need the same root.
  std::string Path(const std::string& relative) const { return (root_ / relative).string(); }
  bool Warned(const std::string& text) { return LogSink().Contains(LogType::Warning, text); }

  fs::path root_;
};

TEST_F(FindPathByPatternTest, FindsOneFileByNameWildcardsAndParentFolders) {
  ASSERT_FALSE(root_.empty());
  struct Case {
    std::string pattern, expected;
  };
  // The third pattern is tidied first: backslashes become slashes and the outer ones go. Then the
  // star stands for ash and the question mark for n, giving splash.png. A name has to match to its
  // end, so tap.ca does not find tap.caf.
  const Case cases[] = {
      {"tap.caf", "Sounds/tap.caf"},
      {"Loader/splash.png", "Textures/Loader/splash.png"},
      {"\\Textures\\Loader\\spl*.p?g/", "Textures/Loader/splash.png"},
      {"Icons/splash.png", ""},
      {"Textures/Loader", ""},  // a folder, not a file
      {"Sounds/tap.ca", ""},
  };
  for (const auto& [pattern, expected] : cases)
    EXPECT_EQ(PathUtils::FindPathByPattern(pattern, Type::File), expected.empty() ? "" : Path(expected))
        << pattern;
  // Finding nothing is a normal result and logs no warning.
  EXPECT_EQ(LogSink().Count(), 0u);
}

TEST_F(FindPathByPatternTest, FindsOneDirectoryByNameAndParentFolders) {
  ASSERT_FALSE(root_.empty());
  // Without its parent this name would also match Other/Loader and bring a warning.
  EXPECT_EQ(PathUtils::FindPathByPattern("Textures/Loader", Type::Directory), Path("Textures/Loader"));
  EXPECT_EQ(PathUtils::FindPathByPattern("Textures/Ic*", Type::Directory), Path("Textures/Icons"));
  EXPECT_EQ(PathUtils::FindPathByPattern("tap.caf", Type::Directory), "");
  EXPECT_EQ(LogSink().Count(), 0u);
}

TEST_F(FindPathByPatternTest, SecondMatchStopsTheSearchWithAWarningAndKeepsTheFirst) {
  ASSERT_FALSE(root_.empty());
  // The expected winner comes first by name, Icons before Loader here and Other before Textures
  // below.
  EXPECT_EQ(PathUtils::FindPathByPattern("*.png", Type::File), Path("Textures/Icons/a.png"));
  EXPECT_TRUE(Warned("Found multiple paths with pattern: *.png. It may leads to inconsistent results!"));

  // The warning quotes the tidied pattern, so /Loader/ appears as Loader.
  EXPECT_EQ(PathUtils::FindPathByPattern("/Loader/", Type::Directory), Path("Other/Loader"));
  EXPECT_TRUE(Warned("Found multiple paths with pattern: Loader. It may leads to inconsistent results!"));
  EXPECT_EQ(LogSink().Count(), 2u);
}

TEST_F(FindPathByPatternTest, BadPatternsGiveEmptyText) {
  // The cast makes a type value the search does not recognise, which is reported and not treated
  // as a file or a directory.
  EXPECT_EQ(PathUtils::FindPathByPattern("tap.caf", static_cast<Type>(3)), "");
  EXPECT_TRUE(Warned("Unknown path pattern type!"));
  LogSink().Clear();

  // A search would complain about the missing folder; an empty pattern must not get that far.
  Engine().GetApplication().SetDataPath((root_ / "missing").string());
  EXPECT_EQ(PathUtils::FindPathByPattern("/\\//", Type::File), "");
  EXPECT_EQ(PathUtils::FindPathByPattern("", Type::Directory), "");
  EXPECT_EQ(LogSink().Count(), 0u);

  // The same missing folder does warn for a real pattern, which shows that the silence above came
  // from skipping the search.
  EXPECT_EQ(PathUtils::FindPathByPattern("tap.caf", Type::File), "");
  EXPECT_TRUE(Warned("Data folder not found"));
}

}  // namespace
