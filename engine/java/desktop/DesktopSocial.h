#pragma once
// The desktop plug-in's play-games side. Off (the default), its classes answer neutrally like every
// other desktop class: nobody signs in. With a local player switched on, the plug-in plays the service:
// sign-in succeeds at once as a player named after the user ($USER, else "Player"), permissions are
// granted while signed in, submitted scores (each player's best per board) and unlocked achievements
// are kept in "play_games.json" in the data folder, so a board loaded later shows them, and the saved
// game is kept in "saved_game.json" there. Answers come back at once, inside the call that asked.
//
// The signed-in state belongs to the running engine: it ends when the engine shuts down, or at SignOut.
//
//   DesktopSocial::UseLocalPlayer(dataFolder);   // tapfit --local-player does this with its data folder

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DesktopSocial {
 public:
  DesktopSocial() = delete;

  // Switches the local player on, with its files in `dataFolder` (made when missing).
  static void UseLocalPlayer(std::filesystem::path dataFolder);
  // Back to neutral answers; signs the player out.
  static void StopLocalPlayer();
  // The local player's folder, when switched on.
  static std::optional<std::filesystem::path> LocalPlayerFolder();

  // The player's display name: $USER, else "Player".
  static std::string PlayerName();
  // The files in the folder.
  static constexpr const char* kScoresFile = "play_games.json";
  static constexpr const char* kSavedGameFile = "saved_game.json";
};

}  // namespace engine
