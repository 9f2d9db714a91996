// The desktop plug-in's local player keeps the saved game in the data folder: a progress saved in one
// run comes back in the next, with a new plug-in and service state on the same folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "bridge/savedgames/ZnSavedGamesGPGS.h"
#include "bridge/social/ZnLocalUserGPGS.h"
#include "engine/Engine.h"
#include "engine/java/desktop/DesktopPlugin.h"
#include "engine/java/desktop/DesktopSocial.h"
#include "engine/time/DateTime.h"
#include "support/TempFolder.h"

namespace {

using tapfit::ZnSavedGamesGPGS;

// One run of the game: an engine, the local player switched on for the folder.
struct GameRun {
  explicit GameRun(const std::filesystem::path& folder) { engine::DesktopSocial::UseLocalPlayer(folder); }
  ~GameRun() {
    engine.reset();
    engine::DesktopSocial::StopLocalPlayer();
  }
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
};

TEST(DesktopSavedGamesTest, AProgressSavedInOneRunLoadsInTheNext) {
  testsupport::TempFolder folder;
  {
    GameRun first(folder.Path());
    ZnSavedGamesGPGS::Initialize();  // signs in as the local player, registers, loads nothing
    ASSERT_TRUE(ZnSavedGamesGPGS::IsAuthenticated());
    EXPECT_EQ(tapfit::ZnLocalUserGPGS::Instance().userName(), engine::DesktopSocial::PlayerName());
    EXPECT_FALSE(ZnSavedGamesGPGS::IsLoaded());
    std::vector<bool> saves;
    engine::Delegate<void(bool)> saved([&](bool ok) { saves.push_back(ok); });
    ZnSavedGamesGPGS::OnProgressSaved.Add(saved);
    ZnSavedGamesGPGS::SetInt("current_level", 7, false);
    ZnSavedGamesGPGS::SetString("name", "tower", false);
    ZnSavedGamesGPGS::SetDateTime("last", engine::DateTime(2024, 5, 1, 8, 0, 0), true);
    ZnSavedGamesGPGS::OnProgressSaved.Remove(saved);
    EXPECT_EQ(saves, (std::vector<bool>{true}));
  }
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / engine::DesktopSocial::kSavedGameFile));
  {
    GameRun second(folder.Path());
    EXPECT_FALSE(ZnSavedGamesGPGS::HasKey("current_level"));  // a new service state
    ZnSavedGamesGPGS::Initialize();
    EXPECT_TRUE(ZnSavedGamesGPGS::IsLoaded());
    EXPECT_EQ(ZnSavedGamesGPGS::GetInt("current_level", 0), 7);
    EXPECT_EQ(ZnSavedGamesGPGS::GetString("name"), "tower");
    EXPECT_EQ(ZnSavedGamesGPGS::GetDateTime("last"), engine::DateTime(2024, 5, 1, 8, 0, 0));

    // Deleting the server's copy leaves the next load empty.
    ZnSavedGamesGPGS::DeleteGameProgress();
    ZnSavedGamesGPGS::LoadGameProgress();
    EXPECT_FALSE(ZnSavedGamesGPGS::IsLoaded());
    EXPECT_FALSE(ZnSavedGamesGPGS::HasKey("current_level"));
  }
}

TEST(DesktopSavedGamesTest, WithoutTheLocalPlayerNobodySignsIn) {
  engine::Engine engine;
  ZnSavedGamesGPGS::Initialize();
  EXPECT_FALSE(ZnSavedGamesGPGS::IsAuthenticated());
  EXPECT_NE(engine::DesktopPlugin::KeptProxy("ZnLocalUserGPGSAuthenticate", 0), nullptr);  // still waiting
}

}  // namespace
