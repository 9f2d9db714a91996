#include "engine/resources/ResourcePath.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
