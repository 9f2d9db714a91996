#pragma once
// What the headless player adds to a run, wired together for the host: the input source (the automatic
// player or a replay), the input record, and the run summary. The host calls BeforeFrame before each
// engine step and Finish once the frames are done.

#include <cstdio>
#include <memory>
#include <string>

#include "app/player/AutoPlayer.h"
#include "app/player/InputRecorder.h"
#include "app/player/InputReplayer.h"
#include "app/player/RunSummary.h"

namespace engine {
class Engine;
}

namespace tapfit {

struct PlayerOptions {
  std::string autoplay;  // "perfect", "miss", "random"; empty for none
  unsigned seed = 1;
  std::string record;  // file to record the input to; empty for none
  std::string replay;  // file to play the input back from; empty for none; excludes autoplay
};

class PlayerSession {
 public:
  // Whether `options` ask for anything of the player.
  static bool Wanted(const PlayerOptions& options);
  // Opens the files and starts observing; none, with the reason in `error`, when an option or a file is
  // bad. `engine` must outlive the session.
  static std::unique_ptr<PlayerSession> Start(const PlayerOptions& options, engine::Engine& engine,
                                              std::string& error);

  // Gives the frame about to begin its input.
  void BeforeFrame();
  // Prints the summary line to `out` and writes out the record; false, with the reason in `error`, when
  // the record could not be written.
  bool Finish(std::FILE* out, std::string& error);

  const RunSummary& Summary() const { return summary_; }

  explicit PlayerSession(engine::Engine& engine) : engine_(engine) {}

 private:
  std::string Label() const;

  engine::Engine& engine_;
  std::unique_ptr<AutoPlayer> autoPlayer_;
  std::unique_ptr<InputReplayer> replayer_;
  std::unique_ptr<InputRecorder> recorder_;
  RunSummary summary_;
};

}  // namespace tapfit
