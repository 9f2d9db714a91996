#include "engine/resources/ResourcePath.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"

namespace engine {
namespace {

TEST(ResourcePathTest, OnlyPathsThatStayInsideTheirFolderAreSafe) {
  for (const char* safe : {"Start", "Screens/Start", "Levels/Level.1", "a b/c"})
    EXPECT_TRUE(ResourcePath::IsSafe(safe)) << safe;
  for (const char* unsafe :
       {"", "/etc/passwd", "../x", "a/../../x", "a/..", "./a", "a//b", "a/", "a\\b", "\\\\server\\x", "C:/x"})
    EXPECT_FALSE(ResourcePath::IsSafe(unsafe)) << unsafe;
}

TEST(ResourcePathTest, ProjectPathsUnderResourcesBecomeResourcePaths) {
  struct Case {
    const char* projectPath;
    std::optional<std::string> resourcePath;
  };
  const Case cases[] = {
      {"Assets/Resources/Levels/Level1.asset", "Levels/Level1"},
      {"Assets/Resources/Screens/Start.prefab", "Screens/Start"},
      {"Assets/Resources/a.b/c", "a.b/c"},  // a dot in a folder is not an extension
      {"Assets/Resources/Config.v2.asset", "Config.v2"},
      {"Assets/Resources/.hidden", ".hidden"},  // a name that starts with its only dot has no extension
      {"Assets/StreamingAssets/Sounds/a.caf", std::nullopt},
      {"Assets/Resources/../../etc/passwd", std::nullopt},
      {"Assets/Resources/", std::nullopt},
      {"/Assets/Resources/x.asset", std::nullopt},
      {"assets/Resources/x.asset", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResourcePath::FromProjectPath(c.projectPath), c.resourcePath) << c.projectPath;
}

// data/ holds a file, a link to it, and links to a file and a folder outside; data2/ sits beside it with
// a name that starts like data's.
class ResourcePathConfineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("data/Resources/In.asset", "inside");
    folder.Write("outside/Secret.asset", "secret");
    folder.Write("data2/Near.asset", "near");
    namespace fs = std::filesystem;
    fs::create_symlink(folder.Path() / "data/Resources/In.asset",
                       folder.Path() / "data/Resources/Alias.asset");
    fs::create_symlink(folder.Path() / "outside/Secret.asset", folder.Path() / "data/Resources/Out.asset");
    fs::create_directory_symlink(folder.Path() / "outside", folder.Path() / "data/Resources/Elsewhere");
    fs::create_symlink("../../data2/Near.asset", folder.Path() / "data/Resources/Near.asset");
    fs::create_symlink("Loop.asset", folder.Path() / "data/Resources/Loop.asset");
    fs::create_directory_symlink(folder.Path() / "data", folder.Path() / "linked-data");
  }

  std::filesystem::path Real(const char* relative) const {
    return std::filesystem::canonical(folder.Path() / relative);
  }

  testsupport::TempFolder folder;
};

TEST_F(ResourcePathConfineTest, AFileIsConfinedByWhereItResolvesNotByItsText) {
  const std::filesystem::path data = folder.Path() / "data";
  EXPECT_EQ(ResourcePath::Confine(data, "Resources/In.asset"), Real("data/Resources/In.asset"));
  EXPECT_EQ(ResourcePath::Confine(data, "Resources/Alias.asset"), Real("data/Resources/In.asset"));
  // A file that does not exist yet is placed where it would be.
  EXPECT_EQ(ResourcePath::Confine(data, "Resources/New.asset"), Real("data/Resources") / "New.asset");
  // The folder may itself be reached through a link.
  EXPECT_EQ(ResourcePath::Confine(folder.Path() / "linked-data", "Resources/In.asset"),
            Real("data/Resources/In.asset"));

  for (const char* refused :
       {"Resources/Out.asset", "Resources/Elsewhere/Secret.asset", "Resources/Elsewhere/New.asset",
        "Resources/Near.asset", "Resources/Loop.asset", "../outside/Secret.asset", "Resources//In.asset"})
    EXPECT_EQ(ResourcePath::Confine(data, refused), std::nullopt) << refused;
  EXPECT_EQ(ResourcePath::Confine("", "Resources/In.asset"), std::nullopt);
}

}  // namespace
}  // namespace engine
